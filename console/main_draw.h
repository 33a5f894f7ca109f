#pragma once
// The main window's pictures: set-up and layout of its bars, icons, texts
// and view images, and every part of its frame. Reads the model, changes none.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

void setupMainWindow(); // bars, icons, texts and ring, at start-up
// The bars and view images for a window of that size; a size too small for
// four views keeps the last usable layout (returns false).
bool layOutMainWindow(unsigned width, unsigned height);

void mainContentDraw(sf::RenderTarget& target);  // everything but clearing and showing:
void mainBackdropDraw(sf::RenderTarget& target); //   bars, icons, texts and view images,
void markersDraw(sf::RenderTarget& target);      //   every object's four markers, one draw call,
void activeRingDraw(sf::RenderTarget& target);   //   the active object's rings,
void trackNumbersDraw(sf::RenderTarget& target); //   the track numbers when shown
void markersDrawPerSprite(sf::RenderTarget& target); // one draw call per marker: no atlas
void appendMarkers(sf::VertexArray& vertices); // every object's markers, as markersDraw draws them
void mainStatusDraw(sf::RenderTarget& target); // the status line over the views' foot
