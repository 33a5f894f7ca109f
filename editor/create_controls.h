#pragma once
// The editor window's controls, one table: where each is drawn, where a press
// takes it, and what it then does. Start-up places the pictures and labels
// from it, the click rules try it, the drawing draws it.

#include "common/ui.h"
#include "editor/create_size.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>

// What a press does, one entry per click rule, in the order they are tried.
enum class CreateAction {
    ChoosePlane,
    CursorDrag,
    NewPlane,
    Speaker,
    FieldX,
    StepUpX,
    StepDownX,
    FieldY,
    StepUpY,
    StepDownY,
    FieldZ,
    StepUpZ,
    StepDownZ,
    All,
    Numbers,
    Open,
    Save,
    Faust,
    SortSa,
    SortSd,
    SortCa,
    SortCd,
    SortZs,
    SortZd,
    View3D,
    RenumS,
    RenumC,
    FileName,
    CellS,
    CellC,
    CellX,
    CellY,
    CellZ,
    SliderDrag,
};

// Where a press is looked for: a fixed zone, or what moves with the model.
enum class Area { Fixed, PlaneBox, Cursor, Plan, Slider };
enum class Buttons { Left, Right, Any };
// What the model must hold for the rule to act.
enum class Need { Nothing, Plane, PlaneTwoSpeakers, PlaneOneSpeaker };

struct ControlPicture {
    sf::Sprite* sprite; // nullptr: drawn with what it shows (planes, cursor, plan, table)
    sf::Vector2f place;
};
struct ControlLabel {
    sf::Text* text; // nullptr: none
    sf::Vector2f place;
};

struct CreateControl {
    CreateAction action;
    Area area;
    ClickZone zone; // Area::Fixed, bounds included; the x range for Area::Slider
    Buttons buttons;
    Need need;
    ControlPicture picture; // drawn in table order, then the labels
    ControlLabel label;
    const char* tip; // its name and keys; empty: the rule before, on the same place, says it
};
extern const CreateControl createControls[34];

// The table's rows: the first one's top, and each one's height.
constexpr int firstRowY = 556;
constexpr int rowHeight = 24;

// The first plane box holding a point, or -1.
int planeBoxAt(int x, int y);

bool areaHolds(const CreateControl& control, int x, int y);
bool buttonHolds(Buttons buttons, sf::Mouse::Button button);
bool needHolds(Need need);
const char* needText(Need need); // why a control did nothing
bool ruleHolds(const CreateControl& control, const sf::Event::MouseButtonEvent& press);

// The actions a press would take in the current state, in order, without taking them.
std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press);
// The tooltip of the first zone holding the point, whatever the button; empty: none.
std::string createTipAt(int x, int y);
