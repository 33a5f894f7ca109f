#pragma once
// The editor window "Espace": its events, handlers and frame.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>
#include <vector>

constexpr unsigned createWidth = 1050;
constexpr unsigned createHeight = 846;
constexpr int deleteKey = 66; // sf::Keyboard::Delete

void dispatchCreate(const sf::Event& event);
bool createAnimating(); // something on it moves by itself
void createDraw();
void createContentDraw(sf::RenderTarget& target); // everything but clearing and showing

// ---- Handlers: model changes only (the 3D button opens its window) ----
void onClick(sf::Event event);
void onButtonReleased(); // any button: every drag ends
void onMouseMove(sf::Event event);
void onKeyPressed(sf::Event event);
void onEventResized(sf::Event event); // the view is the dispatcher's
void mouseWheel(sf::Event event);
void tableauTxtS(sf::Event event);
void defPlan(); // a new plane at the height cursor

// What a press does, one entry per click rule, in the order they are tried.
enum class CreateAction {
    ChoosePlane,
    CursorDrag,
    NewPlane,
    Speaker,
    CellS,
    CellC,
    FileName,
    RenumS,
    RenumC,
    SortSa,
    SortSd,
    SortCa,
    SortCd,
    SortZs,
    SortZd,
    Save,
    Open,
    Faust,
    All,
    SliderDrag,
    View3D,
};
// The actions a press would take in the current state, in order, without taking them.
std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press);

// ---- Drawing, in frame order ----
void orviloDraw(sf::RenderTarget& target);
void spacePDraw(sf::RenderTarget& target);
void curseurPos();
void nplanDraw(sf::RenderTarget& target);
void speakerDraw(sf::RenderTarget& target);
void tableauDraw(sf::RenderTarget& target);
void tableauDrawValue(sf::RenderTarget& target);
void studioDraw(sf::RenderTarget& target);
