#pragma once
// The main window: tool bar, dividers, the four views, and every event of it.

#include "common/ui.h"
#include "console/object_moves.h"
#include "console/view_mapping.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdint>
#include <optional>
#include <string>

enum class Tool {
    Preferences,
    OpenFile,
    Floppy,
    NewInstance,
    Trash,
    Trash2,
    Trash3,
    Mv1,
    Mv2,
    Mv3,
    Expansion,
    Contraction,
    RotY,
    RotX,
    RotZ,
    TrackField,
    Validate,
    SpaceNew,
    View3D,
    TrackNumbers,
    Follow,
    GoToStart,
    Play,
    Stop
};

// A tool bar icon: where it is drawn and where a press runs it. Neither moves
// when the window is resized.
struct ToolEntry {
    ClickZone zone;
    Tool tool;
    sf::Sprite* sprite;    // nullptr: drawn with shapes
    sf::Vector2f position; // of the sprite or of the shapes' box
    bool repeats;          // held with the right button, it runs once per frame
    const char* tip;       // its name, and its key where it has one
};
extern const ToolEntry toolBar[24];

// What a press in each view does, shown when the pointer rests there.
struct ViewTip {
    View view;
    const char* tip;
};
extern const ViewTip viewTips[4];

// The tooltip for a pointer resting at (x, y): a tool's, or a view's with
// the object whose marker lies on top there; empty elsewhere.
std::string mainTipAt(int x, int y);

// The object whose marker is on top at a point of a view: the active object
// first, then the one drawn last.
std::optional<std::int32_t> markerAt(View view, float fx, float fy);

void setupMainWindow();                          // bars, icons, texts and ring, at start-up
void mainDraw();                                 // one frame of winPrincipale
void mainContentDraw(sf::RenderTarget& target);  // everything but clearing and showing:
void mainBackdropDraw(sf::RenderTarget& target); //   bars, icons, texts and view images,
void markersDraw(sf::RenderTarget& target);      //   every object's four markers, one draw call,
void activeRingDraw(sf::RenderTarget& target);   //   the active object's rings,
void trackNumbersDraw(sf::RenderTarget& target); //   the track numbers when shown
void markersDrawPerSprite(sf::RenderTarget& target); // one draw call per marker: no atlas
void appendMarkers(sf::VertexArray& vertices); // every object's markers, as markersDraw draws them
// The right-button repeat runs per frame; the caret blinks; the status line
// fades; a tooltip is due.
bool mainAnimating();
void dispatchPrincipale(const sf::Event& event);

void onClick(sf::Event event);
void onButtonReleased(); // any button: a drag ends
void onMouseMove(sf::Event event);
void onButtonPressedOutils();               // reads the pointer, then:
void onButtonPressedOutilsAt(int x, int y); // the repeat for a pointer position
void onKeyPressed(sf::Event event);
void mouseWheel(sf::Event event);
// Typing reaches the track field only while it is the field being edited;
// Enter validates it.
void refInput(sf::Event event);
void onEventResized(sf::Event event);
