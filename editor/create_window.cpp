#include "editor/create_window.h"

#include "common/control_keys.h"
#include "common/numbers.h"
#include "common/status_line.h"
#include "common/ui.h"
#include "editor/clashes.h"
#include "editor/drawables.h"
#include "editor/faust_gen.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/layout_file.h"
#include "editor/plan_mapping.h"
#include "editor/plugin_build.h"
#include "editor/speaker_table.h"
#include "editor/window_3d.h"

#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <string>

namespace {

// ---- Shared figures ----

const sf::Color black(0, 0, 0, 255);
const sf::Color white(255, 255, 255, 255);
const sf::Color red(255, 0, 0, 255);
const sf::Color blue(0, 0, 255, 255);
const sf::Color orange(255, 140, 0, 255); // an output or channel another row shares

std::string fixed3(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

bool validRow(int row) {
    return row >= 0 && static_cast<std::size_t>(row) < tabSpeaker.size();
}

bool activePlane() {
    return planActif != noPlane;
}

ControlKeys controlKeys; // Ctrl as the window's key events show it

// Undo and redo move the table and planes under the typing: it stops, and the
// plane read-out follows the restored plane.
void restoreLayout(HistoryKey key) {
    if (!(key == HistoryKey::Undo ? undoLayout() : redoLayout())) return;
    tabType = 3;
    coordYString = activePlane() ? fixed3(planActif) : std::string();
}

// ---- Click rules ----

enum class Area { Fixed, PlaneBox, Cursor, Plan, Slider };
enum class Buttons { Left, Right, Any };
enum class Need { Nothing, Plane, PlaneTwoSpeakers, PlaneOneSpeaker };

struct CreateRule {
    CreateAction action;
    Area area;
    ClickZone zone; // Area::Fixed, bounds included; the x range for Area::Slider
    Buttons buttons;
    Need need;
};

constexpr int sliderX0 = 1001, sliderX1 = 1015;
constexpr float sliderHeight = 40;
constexpr float cursorGrip = 22; // the cursor's press height, plus base3Dy

// Tried in order; every rule that holds takes effect.
static const CreateRule createRules[] = {
    {CreateAction::ChoosePlane, Area::PlaneBox, {}, Buttons::Left, Need::Nothing},
    {CreateAction::CursorDrag, Area::Cursor, {}, Buttons::Left, Need::Nothing},
    {CreateAction::NewPlane, Area::Cursor, {}, Buttons::Right, Need::Nothing},
    {CreateAction::Speaker, Area::Plan, {}, Buttons::Left, Need::Plane},
    {CreateAction::CellS, Area::Fixed, {755, 785, 557, 841}, Buttons::Left, Need::Plane},
    {CreateAction::CellC, Area::Fixed, {787, 817, 557, 841}, Buttons::Left, Need::Plane},
    {CreateAction::FileName, Area::Fixed, {541, 739, 513, 533}, Buttons::Left, Need::Nothing},
    {CreateAction::RenumS, Area::Fixed, {587, 689, 687, 709}, Buttons::Left, Need::Plane},
    {CreateAction::RenumC,
     Area::Fixed,
     {587, 689, 717, 739},
     Buttons::Left,
     Need::PlaneTwoSpeakers},
    {CreateAction::SortSa, Area::Fixed, {775, 781, 531, 539}, Buttons::Left, Need::Plane},
    {CreateAction::SortSd, Area::Fixed, {775, 781, 541, 549}, Buttons::Left, Need::Plane},
    {CreateAction::SortCa, Area::Fixed, {811, 817, 531, 539}, Buttons::Left, Need::Plane},
    {CreateAction::SortCd, Area::Fixed, {811, 817, 541, 549}, Buttons::Left, Need::Plane},
    {CreateAction::SortZs, Area::Fixed, {921, 929, 531, 539}, Buttons::Left, Need::Plane},
    {CreateAction::SortZd, Area::Fixed, {921, 929, 541, 549}, Buttons::Left, Need::Plane},
    {CreateAction::Save, Area::Fixed, {677, 695, 475, 497}, Buttons::Left, Need::PlaneOneSpeaker},
    {CreateAction::Open, Area::Fixed, {645, 667, 475, 497}, Buttons::Left, Need::Nothing},
    {CreateAction::Faust, Area::Fixed, {705, 727, 475, 497}, Buttons::Left, Need::Nothing},
    {CreateAction::All, Area::Fixed, {566, 579, 481, 493}, Buttons::Left, Need::Nothing},
    {CreateAction::SliderDrag,
     Area::Slider,
     {sliderX0, sliderX1, 0, 0},
     Buttons::Left,
     Need::Nothing},
    {CreateAction::View3D, Area::Fixed, {571, 703, 546, 665}, Buttons::Any, Need::Nothing},
};

bool strictlyInside(float x, float y, sf::Vector2f corner, float w, float h) {
    return corner.x < x && x < corner.x + w && corner.y < y && y < corner.y + h;
}

// First plane box holding the press, or -1.
int planeBoxAt(int x, int y) {
    for (std::size_t j = 0; j < newBoxPlan.size(); ++j)
        if (strictlyInside(static_cast<float>(x), static_cast<float>(y), newBoxPlan[j],
                           planeBoxSize, planeBoxSize))
            return static_cast<int>(j);
    return -1;
}

bool areaHolds(const CreateRule& rule, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (rule.area) {
    case Area::Fixed: return rule.zone.contains(x, y);
    case Area::PlaneBox: return planeBoxAt(x, y) >= 0;
    case Area::Cursor:
        return strictlyInside(fx, fy, cursorPosition(curseurValue), cursorWidth,
                              cursorGrip + base3Dy);
    case Area::Plan: return inPlanArea(x, y);
    case Area::Slider:
        return x >= rule.zone.x0 && x <= rule.zone.x1 && sliderTop < fy &&
               fy < sliderTop + sliderHeight;
    }
    return false;
}

bool buttonHolds(Buttons buttons, sf::Mouse::Button button) {
    switch (buttons) {
    case Buttons::Left: return button == sf::Mouse::Left;
    case Buttons::Right: return button == sf::Mouse::Right;
    case Buttons::Any: return true;
    }
    return false;
}

bool needHolds(Need need) {
    switch (need) {
    case Need::Nothing: return true;
    case Need::Plane: return activePlane();
    case Need::PlaneTwoSpeakers: return activePlane() && tabSpeaker.size() >= 2;
    case Need::PlaneOneSpeaker: return activePlane() && !tabSpeaker.empty();
    }
    return false;
}

bool ruleHolds(const CreateRule& rule, const sf::Event::MouseButtonEvent& press) {
    return buttonHolds(rule.buttons, press.button) && needHolds(rule.need) &&
           areaHolds(rule, press.x, press.y);
}

// ---- Actions ----

void choosePlane(int x, int y) {
    const int j = planeBoxAt(x, y);
    if (j < 0 || static_cast<std::size_t>(j) >= newPlan.size()) return;
    posRightRed = rightRedBesideBox(newBoxPlan[static_cast<std::size_t>(j)]);
    coordYString = fixed3(newPlan[static_cast<std::size_t>(j)]);
    planActif = newPlan[static_cast<std::size_t>(j)];
    std::cout << "coordYtxt " << coordYString << std::endl;
}

void pressOnPlan(int x, int y) {
    const int hit = speakerAt(x, y);
    if (hit >= 0) {
        flagObjActif = true;
        curSelect = hit;
        std::cout << "curselect " << hit << std::endl;
        return;
    }
    flagCurseurV = false;
    flagObjActif = true;
    const sf::Vector2f uv = planFromPixel(x, y);
    const auto next = static_cast<std::int32_t>(tabSpeaker.size() + 1);
    coordZString = fixed3(uv.x);
    coordXString = fixed3(uv.y);
    curSelect = static_cast<int>(tabSpeaker.size());
    tabSpeaker.push_back({next, next, uv.x, uv.y, planActif});
}

constexpr int firstRowY = 556;
constexpr int rowHeight = 24;

int rowAt(int y) {
    return (y - firstRowY) / rowHeight + offsetTableau;
}

void chooseCell(int type, int y) {
    tabType = type;
    curSelect = tabId = rowAt(y);
    apptxt.clear();
}

void act(CreateAction action, const sf::Event::MouseButtonEvent& press) {
    switch (action) {
    case CreateAction::ChoosePlane: choosePlane(press.x, press.y); break;
    case CreateAction::CursorDrag:
        flagCurseurV = true;
        flagObjActif = false;
        break;
    case CreateAction::NewPlane: defPlan(); break;
    case CreateAction::Speaker: pressOnPlan(press.x, press.y); break;
    case CreateAction::CellS:
        chooseCell(0, press.y);
        std::cout << "s " << tabId << std::endl;
        break;
    case CreateAction::CellC:
        chooseCell(1, press.y);
        std::cout << "c " << std::endl;
        break;
    case CreateAction::FileName:
        tabType = 2;
        apptxt.clear();
        newFileString.clear();
        break;
    case CreateAction::RenumS: tableauRenumS(0); break;
    case CreateAction::RenumC: tableauRenumC(0); break;
    case CreateAction::SortSa: triTableauSa(); break;
    case CreateAction::SortSd: triTableauSd(); break;
    case CreateAction::SortCa: triTableauCa(); break;
    case CreateAction::SortCd: triTableauCd(); break;
    case CreateAction::SortZs: triTableauZs(); break;
    case CreateAction::SortZd: triTableauZd(); break;
    case CreateAction::Save: saveSpace(); break;
    case CreateAction::Open: loadSpace(); break;
    case CreateAction::Faust:
        if (saveDSP()) startPluginBuild(newFileString);
        break;
    case CreateAction::All: flagAll = !flagAll; break;
    case CreateAction::SliderDrag:
        flagSlider = true;
        oldSliderY = static_cast<float>(press.y);
        break;
    case CreateAction::View3D: open3D(); break;
    }
}

// ---- Drags ----

constexpr float sliderMin = 554, sliderMax = 804, sliderTrackEnd = 844;
constexpr int sliderSnap = 555; // a top this close to the start snaps to it

void dragCursor(int x, int y) {
    const float h = static_cast<float>(static_cast<int>(winCreateHeight) / 2);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float cx = cursorPosition(curseurValue).x;
    if (cx < fx && fx < cx + cursorWidth && base3Dy - 2 < fy && fy < h + base3Dy + 2)
        curseurValue = h - fy + base3Dy + 2;
}

void dragSpeaker(int x, int y) {
    if (!flagObjActif || !inPlanArea(x, y)) return;
    const int row = speakerAt(x, y);
    if (row < 0) return;
    const sf::Vector2f uv = planFromPixel(x, y);
    coordZString = fixed3(uv.x);
    coordXString = fixed3(uv.y);
    tabSpeaker[static_cast<std::size_t>(row)].x = uv.x;
    tabSpeaker[static_cast<std::size_t>(row)].y = uv.y;
}

void dragSlider(int x, int y) {
    const float fy = static_cast<float>(y);
    if (x < sliderX0 || x > sliderX1 || !flagSlider || !(sliderTop < fy) ||
        !(fy < sliderTop + sliderHeight))
        return;
    int t = static_cast<int>(fy - oldSliderY + sliderTop);
    float top = static_cast<float>(t);
    if (t <= sliderSnap) {
        top = sliderMin;
        t = static_cast<int>(sliderMin);
    }
    if (top + sliderHeight > sliderTrackEnd) {
        top = sliderMax;
        t = static_cast<int>(sliderMax);
    }
    sliderTop = top;
    offsetTableau = t - static_cast<int>(sliderMin);
    oldSliderY = fy;
}

// ---- Typing ----

constexpr sf::Uint32 backspace = 8, colon = 58, firstNonAscii = 128;

// A layout name becomes file names and a quoted FAUST string.
bool nameCharacter(sf::Uint32 c) {
    return c >= 32 && c != 127 && c != '/' && c != '\\' && c != '"';
}

void editTyped(sf::Uint32 c) {
    if (c == backspace) {
        if (!apptxt.empty()) apptxt.pop_back();
    } else if (c == colon) {
        if (!apptxt.empty()) apptxt.pop_back();
        std::cout << " key " << colon << std::endl;
    } else if (tabType != 2 || nameCharacter(c)) {
        apptxt.push_back(static_cast<char>(c));
    }
}

} // namespace

// ---- Handlers ----

std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press) {
    std::vector<CreateAction> actions;
    for (const CreateRule& rule : createRules)
        if (ruleHolds(rule, press)) actions.push_back(rule.action);
    return actions;
}

void onClick(sf::Event event) {
    const sf::Event::MouseButtonEvent press = event.mouseButton;
    printClickTrace(press);
    // Everything from the press to its release is one step.
    endLayoutStep();
    beginLayoutStep();
    // Each rule sees what the earlier ones changed (a chosen plane, say).
    for (const CreateRule& rule : createRules)
        if (ruleHolds(rule, press)) act(rule.action, press);
}

void onButtonReleased() {
    flagObjActif = flagCurseurV = flagSlider = false;
    endLayoutStep();
}

void onMouseMove(sf::Event event) {
    const int x = event.mouseMove.x, y = event.mouseMove.y;
    std::cout << "Window Dessus mouse x: " << x << std::endl;
    std::cout << "mouse y: " << y << std::endl;
    if (flagCurseurV) dragCursor(x, y);
    dragSpeaker(x, y);
    dragSlider(x, y);
}

void onKeyPressed(sf::Event event) {
    const int code = static_cast<int>(event.key.code);
    std::cout << "key " << code << std::endl;
    if (const auto h = historyKey(event.key)) return restoreLayout(*h);
    if (code != deleteKey || !validRow(curSelect)) return;
    oneLayoutStep([] {
        tabSpeaker.erase(tabSpeaker.begin() + curSelect);
        tabType = 3;
        curSelect = noSelection;
    });
}

void onEventResized(sf::Event event) {
    const float w = static_cast<float>(event.size.width);
    const float h = static_cast<float>(event.size.height);
    scaleX = w / oldWinSizeX;
    scaleY = h / oldWinSizeY;
    winCreateHeight = h;
    std::cout << " scaleX " << scaleX << " scaleY " << scaleY << std::endl;
}

void mouseWheel(sf::Event event) {
    const sf::Event::MouseWheelScrollEvent& wheel = event.mouseWheelScroll;
    if (wheel.wheel != sf::Mouse::VerticalWheel) return;
    if (!ClickZone{755, 993, 531, 841}.contains(wheel.x, wheel.y)) return;
    if (wheel.delta == 1) {
        if (offsetTableau > 0) {
            --offsetTableau;
            sliderTop = static_cast<float>(static_cast<int>(sliderTop - 1));
        } else {
            offsetTableau = 0;
        }
    } else if (static_cast<std::size_t>(offsetTableau) < tabSpeaker.size()) {
        sliderTop = static_cast<float>(static_cast<int>(sliderTop + 1));
        ++offsetTableau;
    }
}

void tableauTxtS(sf::Event event) {
    const sf::Uint32 c = event.text.unicode;
    if (c >= firstNonAscii) return;
    // The typing into one cell is one step.
    if ((tabType == 0 || tabType == 1) && validRow(tabId)) continueCellTyping(tabType, tabId);
    editTyped(c);
    switch (tabType) {
    case 0:
    case 1:
        if (!validRow(tabId)) break;
        // A text that is no 32-bit number leaves the cell as it was.
        if (const auto number = leadingInt(apptxt)) {
            nSpeaker& row = tabSpeaker[static_cast<std::size_t>(tabId)];
            (tabType == 0 ? row.sortie : row.canal) = *number;
        }
        break;
    case 2:
        if (!apptxt.empty()) newFileString = apptxt;
        break;
    default: break;
    }
}

void defPlan() {
    const sf::Vector2f cursor = cursorPosition(curseurValue);
    // The plane's height is the value the cursor shows.
    const float h = leadingFloat(fixed3(cursorHeight(curseurValue))).value_or(0);
    newPlan.push_back(h);
    newBoxPlan.push_back(cursorPlaneBox(cursor, {scaleX, scaleY}));
    posRightRed = rightRedBesideCursor(cursor);
}

void dispatchCreate(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: winCreate.close(); break;
    case sf::Event::Resized: {
        onEventResized(event);
        // One drawing unit stays one pixel.
        const sf::Vector2f size(static_cast<float>(event.size.width),
                                static_cast<float>(event.size.height));
        winCreate.setView(sf::View(sf::FloatRect({0, 0}, size)));
        break;
    }
    case sf::Event::TextEntered: tableauTxtS(event); break;
    case sf::Event::KeyPressed: onKeyPressed(event); break;
    case sf::Event::MouseWheelScrolled: mouseWheel(event); break;
    case sf::Event::MouseButtonPressed: onClick(event); break;
    case sf::Event::MouseButtonReleased: onButtonReleased(); break;
    case sf::Event::MouseMoved: onMouseMove(event); break;
    default: break;
    }
}

bool createAnimating() {
    return false;
}

// ---- Drawing ----

namespace {

// Lines and quads gathered and drawn in one call each; the order inside a
// batch is the drawing order.
sf::VertexArray lineBatch(sf::Lines);
sf::VertexArray quadBatch(sf::Triangles);

void addLine(sf::Vector2f from, sf::Vector2f to, sf::Color colour) {
    lineBatch.append(sf::Vertex(from, colour));
    lineBatch.append(sf::Vertex(to, colour));
}

void flushLines(sf::RenderTarget& target) {
    target.draw(lineBatch);
    lineBatch.clear();
}

// A rectangle, with the texture's rectangle of the same corners when textured.
void addQuad(sf::Vector2f corner, sf::Vector2f size, sf::Color colour, sf::Vector2f texSize) {
    const sf::Vector2f p[4] = {corner,
                               {corner.x + size.x, corner.y},
                               {corner.x + size.x, corner.y + size.y},
                               {corner.x, corner.y + size.y}};
    const sf::Vector2f t[4] = {{0, 0}, {texSize.x, 0}, texSize, {0, texSize.y}};
    for (const int i : {0, 1, 2, 0, 2, 3})
        quadBatch.append(sf::Vertex(p[i], colour, t[i]));
}

void flushQuads(sf::RenderTarget& target, const sf::Texture* texture) {
    target.draw(quadBatch, sf::RenderStates(texture));
    quadBatch.clear();
}

// Right edge on the anchor, less the gap.
void placeRight(sf::Text& text, float anchor, float y, float gap) {
    text.setPosition(anchor - text.getLocalBounds().width - gap, y);
}

void drawAll(sf::RenderTarget& target, std::initializer_list<const sf::Drawable*> drawables) {
    for (const sf::Drawable* d : drawables)
        target.draw(*d);
}

constexpr float readOutY = 478;

void drawReadOut(sf::RenderTarget& target, sf::Text& text, const std::string& value, float anchor) {
    text.setString(value);
    placeRight(text, anchor, readOutY, 0);
    target.draw(text);
}

} // namespace

void orviloDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    const float a = 526.f / 3, c = 425.f / 3;
    const float fw = 526, fh = frontHeight;
    fRect.setSize({a, c});
    fRect.setPosition(a, c + b);
    fFront.setSize({fw, fh});
    target.draw(fFront);
    target.draw(fRect);
    addLine({0, fh + b}, {a, 2 * c + b}, white);
    addLine({fw, fh + b}, {2 * a, 2 * c + b}, white);
    addLine({fw, b}, {2 * a, c + b}, white);
    addLine({0, b}, {a, c + b}, white);
    for (int i = 1; i < nblignes; ++i) {
        const float n = static_cast<float>(nblignes), fi = static_cast<float>(i);
        const float dx = fw / n, ex = a / n;
        addLine({fi * dx, fh + b}, {a + fi * ex, 2 * c + b}, blue);
        addLine({fi * dx, b}, {a + fi * ex, c + b}, blue);
        addLine({a + fi * ex, 2 * c + b}, {a + fi * ex, c + b}, blue);
    }
    for (int i = 1; i < nbcolonnes; ++i) {
        const float m = static_cast<float>(nbcolonnes), fi = static_cast<float>(i);
        const float dy = fh / m, ey = c / m;
        addLine({0, fi * dy + b}, {a, c + b + fi * ey}, blue);
        addLine({fw, fi * dy + b}, {2 * a, c + b + fi * ey}, blue);
    }
    for (int j = 1; j < nbHlignes; ++j) {
        const float k = static_cast<float>(nbHlignes), fj = static_cast<float>(j);
        const float hy = c / k, hx = a / k;
        const float left = a - fj * hx, right = 2 * a + fj * hx;
        const float floorY = 2 * c + b + fj * hy, ceilingY = c + b - fj * hy;
        addLine({left, floorY}, {right, floorY}, blue);
        addLine({left, ceilingY}, {right, ceilingY}, blue);
        addLine({left, ceilingY}, {left, floorY}, blue);
        addLine({right, ceilingY}, {right, floorY}, blue);
        addLine({a, c + b + fj * hy}, {2 * a, c + b + fj * hy}, blue);
    }
    flushLines(target);
}

void spacePDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    fPlan.setSize({416, frontHeight + b - 20});
    fPlan.setPosition(638, 1 + b);
    target.draw(fPlan);
    const PlanRect p = planRect();
    fPlani.setSize({p.width, p.height});
    fPlani.setPosition(p.left, p.top);
    target.draw(fPlani);
    if (nblignes > 1) {
        const float n = static_cast<float>(nblignes);
        const float dy = p.height / n, dx = p.width / n;
        for (int i = 1; i < nblignes; ++i) {
            const float y = p.top + static_cast<float>(i) * dy;
            addLine({p.left, y}, {p.left + p.width, y}, blue);
        }
        for (int j = 1; j < nblignes; ++j) {
            const float x = p.left + static_cast<float>(j) * dx;
            addLine({x, p.top}, {x, p.top + p.height}, blue);
        }
    }
    addLine({660, 458}, {1030, 458}, white);
    flushLines(target);
    tableauZb.setFillColor(white);
    tableauZb.setPosition(640, 450);
    coordZlab.setPosition(1034, 450);
    target.draw(tableauZb);
    target.draw(coordZlab);
    addLine({630, 24}, {630, 444}, white);
    flushLines(target);
    tableauXb.setPosition(620, 8);
    coordXlab.setPosition(624, 446);
    target.draw(tableauXb);
    target.draw(coordXlab);
}

void curseurPos() {
    curseurV.setPosition(cursorPosition(curseurValue));
    txtCvalue.setString(fixed3(cursorHeight(curseurValue)));
    placeRight(txtCvalue, 598, 422 - curseurValue + base3Dy, 2);
}

void nplanDraw(sf::RenderTarget& target) {
    const float hf = fFront.getSize().y;
    const float r = fRect.getSize().y / hf;
    const sf::Vector2f rp = fRect.getPosition();
    const float rw = fRect.getSize().x;
    const float fx = fFront.getPosition().x, fw = fFront.getSize().x;
    for (const float h : newPlan) {
        const float d = hf - (1 + h) * 0.5f * hf;
        const float bo = r * d;
        addLine({rp.x + rw, rp.y + bo}, {fx + fw, d + 20}, red);
        addLine({rp.x, rp.y + bo}, {rp.x + rw, rp.y + bo}, red);
        addLine({rp.x, rp.y + bo}, {fx, d + 20}, red);
    }
    flushLines(target);
    for (std::size_t i = 0; i < newBoxPlan.size() && i < newPlan.size(); ++i) {
        const sf::Vector2f box = newBoxPlan[i];
        nbox.setPosition(box.x * scaleX, box.y * scaleY);
        target.draw(nbox);
        txtBoxvalue.setString(fixed3(newPlan[i]));
        txtBoxvalue.setPosition((48 + box.x) * scaleX - txtBoxvalue.getLocalBounds().width - 2,
                                (2 + box.y) * scaleY);
        target.draw(txtBoxvalue);
    }
}

void speakerDraw(sf::RenderTarget& target) {
    const sf::Texture* texture = speaker.getTexture();
    const sf::Vector2f texSize = texture ? sf::Vector2f(texture->getSize()) : sf::Vector2f();
    for (std::size_t i = 0; i < tabSpeaker.size(); ++i) {
        const nSpeaker& s = tabSpeaker[i];
        if (s.z != planActif) continue;
        const sf::Vector2f corner = markerCorner(s.x, s.y);
        addQuad(corner, texSize, white, texSize);
        if (static_cast<int>(i) == curSelect) {
            // The frame goes over its speaker and under the later ones.
            flushQuads(target, texture);
            selectSpeaker.setPosition(corner);
            target.draw(selectSpeaker);
        }
    }
    flushQuads(target, texture);
}

namespace {

constexpr float tableLeft = 754, gridTop = 529, narrowSecond = 786;
constexpr float wideColumns[] = {818, 876, 934};
constexpr int gridRows = 13, visibleRows = 12;
constexpr float arrowTopY = 532, arrowBottomY = 542;

void drawArrows(sf::RenderTarget& target, float x) {
    triTop.setPosition(x, arrowTopY);
    triBot.setPosition(x, arrowBottomY);
    target.draw(triTop);
    target.draw(triBot);
}

void drawCell(sf::RenderTarget& target, const std::string& value, float anchor, float y) {
    tableauValue.setString(value);
    placeRight(tableauValue, anchor, y, 2);
    target.draw(tableauValue);
}

} // namespace

void tableauDraw(sf::RenderTarget& target) {
    drawAll(target, {&sTableau, &sTableau2, &titreTableau});
    for (int r = 0; r < gridRows; ++r) {
        const float y = gridTop + static_cast<float>(rowHeight * r);
        for (const float x : {tableLeft, narrowSecond}) {
            sTableau5.setPosition(x, y);
            target.draw(sTableau5);
        }
        for (const float x : wideColumns) {
            sTableau4.setPosition(x, y);
            target.draw(sTableau4);
        }
    }
    target.draw(tableauS);
    drawArrows(target, 776);
    target.draw(tableauC);
    drawArrows(target, 810);
    drawAll(target, {&tableauX, &tableauY, &tableauZ, &sTableauFslider});
    sTableauSlider.setPosition(sTableauSlider.getPosition().x, sliderTop);
    target.draw(sTableauSlider);
    drawArrows(target, 920);
}

void tableauDrawValue(sf::RenderTarget& target) {
    const std::vector<RowClash> clashes = clashingCells(tabSpeaker);
    for (int i = 0; i < visibleRows; ++i) {
        const int t = i + offsetTableau;
        if (!validRow(t)) continue;
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(t)];
        const float y = static_cast<float>(firstRowY + rowHeight * i);
        const bool selected = t == curSelect;
        const RowClash clash = clashes[static_cast<std::size_t>(t)];
        const auto colour = [&](bool clashing) {
            return selected ? red : clashing ? orange : black;
        };
        tableauValue.setFillColor(colour(clash.sortie));
        drawCell(target, std::to_string(s.sortie), 782, y);
        tableauValue.setFillColor(colour(clash.canal));
        drawCell(target, std::to_string(s.canal), 814, y);
        tableauValue.setFillColor(colour(false));
        drawCell(target, fixed3(s.y), 872, y);
        drawCell(target, fixed3(s.z), 930, y);
        drawCell(target, fixed3(s.x), 990, y);
    }
}

void studioDraw(sf::RenderTarget& target) {
    const sf::Vector2f size = pSpeaker.getSize();
    for (const nSpeaker& s : tabSpeaker) {
        if (!flagAll && s.z != planActif) continue;
        const float c = (1 - s.x) * 0.5f;
        const sf::Vector2f corner(176 * s.y * c + 87 * s.y + 263, 644 - (60 * s.z * c + 65 * s.z));
        const float scale = static_cast<float>(static_cast<double>(c) + 0.2);
        addQuad(corner, size * scale, pSpeaker.getFillColor(), {});
    }
    flushQuads(target, nullptr);
}

namespace {

constexpr float statusLeft = 540, statusTop = 752, statusWidth = 205;
constexpr std::size_t statusLines = 6;

// The editor has room for the line to stay.
void statusDraw(sf::RenderTarget& target) {
    drawStatus(target, txtStatus, {statusLeft, statusTop}, statusWidth, statusLines);
}

} // namespace

void createContentDraw(sf::RenderTarget& w) {
    orviloDraw(w);
    spacePDraw(w);
    curseurPos();
    drawAll(w, {&curseurV, &txtCvalue, &fond3D2});
    nplanDraw(w);
    rightRed.setPosition(posRightRed);
    if (!newBoxPlan.empty()) w.draw(rightRed);
    speakerDraw(w);
    drawAll(w, {&coordXbox, &coordYbox, &coordZbox});
    drawReadOut(w, coordXtxt, coordXString, 828);
    drawReadOut(w, coordYtxt, coordYString, 928);
    drawReadOut(w, coordZtxt, coordZString, 1028);
    // The plan view borrows the X and Z labels as axis labels.
    coordXlab.setPosition(760, 477);
    coordZlab.setPosition(960, 477);
    drawAll(w, {&coordXlab, &coordYlab, &coordZlab});
    overAll.setTexture(flagAll ? imageF10 : imageF9);
    drawAll(w, {&labelOverAll, &overAll, &fileOpen, &fileSave, &faustIde});
    tableauDraw(w);
    tableauDrawValue(w);
    newFile.setString(newFileString);
    if (!newFileString.empty()) placeRight(newFile, 736, 512, 2);
    drawAll(w, {&repere1, &boutonV, &boutonV2, &boutonTxt, &boutonTxt2, &file, &newFile});
    studioDraw(w);
    statusDraw(w);
}

void createDraw() {
    drawFrame(winCreate, backgroundColour, [] { createContentDraw(winCreate); });
}
