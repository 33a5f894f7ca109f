#pragma once
// The editor window "Espace": its events, handlers and frame.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>

constexpr unsigned createWidth = 1050;
constexpr unsigned createHeight = 846;
constexpr int deleteKey = 66; // sf::Keyboard::Delete

void dispatchCreate(const sf::Event& event);
bool createAnimating(); // something on it moves by itself
void createDraw();
void createContentDraw(sf::RenderTarget& target); // everything but clearing and showing

// ---- Handlers: model changes only; windows open and close through editor/window_set.h ----
void onClick(sf::Event event);
void onButtonReleased(); // any button: every drag ends
void onMouseMove(sf::Event event);
void onKeyPressed(sf::Event event);
void onKeyReleased(sf::Event event);  // Shift let go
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
    CellX,
    CellY,
    CellZ,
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
    Numbers,
    FieldX,
    StepUpX,
    StepDownX,
    FieldY,
    StepUpY,
    StepDownY,
    FieldZ,
    StepUpZ,
    StepDownZ,
    SliderDrag,
    View3D,
};
// The actions a press would take in the current state, in order, without taking them.
std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press);
// The tooltip of the first zone holding the point, whatever the button; empty: none.
std::string createTipAt(int x, int y);

// ---- Drawing, in frame order ----
void orviloDraw(sf::RenderTarget& target);
void spacePDraw(sf::RenderTarget& target);
void curseurPos();
void nplanDraw(sf::RenderTarget& target);
void speakerDraw(sf::RenderTarget& target);
void tableauDraw(sf::RenderTarget& target);
void tableauDrawValue(sf::RenderTarget& target);
void studioDraw(sf::RenderTarget& target);
