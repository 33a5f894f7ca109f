// The editor window's frame: the room's front with its planes, the plan view
// of the active plane, the controls of the table of controls, the speaker
// table, the silhouettes and the status line.
#include "editor/create_window.h"

#include "common/status_line.h"
#include "common/ui.h"
#include "editor/clashes.h"
#include "editor/coordinates.h"
#include "editor/create_controls.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/plan_mapping.h"

#include <initializer_list>
#include <string>

namespace {

const sf::Color black(0, 0, 0, 255);
const sf::Color white(255, 255, 255, 255);
const sf::Color red(255, 0, 0, 255);
const sf::Color blue(0, 0, 255, 255);
const sf::Color orange(255, 140, 0, 255); // an output or channel another row shares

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

void drawAll(sf::RenderTarget& target, std::initializer_list<const sf::Drawable*> drawables) {
    for (const sf::Drawable* d : drawables)
        target.draw(*d);
}

void drawCaret(sf::RenderTarget& target, float x, float y) {
    caret.setPosition(x, y + 1);
    target.draw(caret);
}

// ---- The room's front, seen in perspective ----

constexpr float roomFrontWidth = 526;
constexpr float roomDepth = 3; // the back wall is the front over this

void roomFrontDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    const float a = roomFrontWidth / roomDepth, c = frontHeight / roomDepth;
    const float fw = roomFrontWidth, fh = frontHeight;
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

// ---- The plan view: its panel, grid and axes ----

// The panel under the plan, from its top-left corner; its height less this.
const sf::Vector2f planPanelCorner(638, 1);
constexpr float planPanelWidth = 416, planPanelShorter = 20;
// The axes: Z along the foot, X down the left side, each named at both ends.
constexpr float zAxisY = 458, zAxisLeft = 660, zAxisRight = 1030;
const sf::Vector2f zAxisMinus(640, 450), zAxisPlus(1034, 450);
constexpr float xAxisX = 630, xAxisTop = 24, xAxisBottom = 444;
const sf::Vector2f xAxisMinus(620, 8), xAxisPlus(624, 446);

void spacePDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    fPlan.setSize({planPanelWidth, frontHeight + b - planPanelShorter});
    fPlan.setPosition(planPanelCorner.x, planPanelCorner.y + b);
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
    addLine({zAxisLeft, zAxisY}, {zAxisRight, zAxisY}, white);
    flushLines(target);
    tableauZb.setFillColor(white);
    tableauZb.setPosition(zAxisMinus);
    // The plan view borrows the X and Z labels of the fields as axis labels.
    coordZlab.setPosition(zAxisPlus);
    target.draw(tableauZb);
    target.draw(coordZlab);
    addLine({xAxisX, xAxisTop}, {xAxisX, xAxisBottom}, white);
    flushLines(target);
    tableauXb.setPosition(xAxisMinus);
    coordXlab.setPosition(xAxisPlus);
    target.draw(tableauXb);
    target.draw(coordXlab);
}

// ---- The height cursor and the planes ----

constexpr float cursorValueAnchor = 598, cursorValueGap = 2;
constexpr float cursorValueTop = 422; // less the cursor's offset

void curseurPos() {
    curseurV.setPosition(cursorPosition(curseurValue));
    txtCvalue.setString(fixed3(cursorHeight(curseurValue)));
    placeRight(txtCvalue, cursorValueAnchor, cursorValueTop - curseurValue + base3Dy,
               cursorValueGap);
}

constexpr float frontTop = 20; // where the plane lines meet the front's sides
// A box's height: its right edge and top inside the box, less a gap.
const sf::Vector2f boxValueCorner(48, 2);
constexpr float boxValueGap = 2;

void nplanDraw(sf::RenderTarget& target) {
    const float hf = fFront.getSize().y;
    const float r = fRect.getSize().y / hf;
    const sf::Vector2f rp = fRect.getPosition();
    const float rw = fRect.getSize().x;
    const float fx = fFront.getPosition().x, fw = fFront.getSize().x;
    for (const float h : newPlan) {
        const float d = hf - (1 + h) * 0.5f * hf;
        const float bo = r * d;
        addLine({rp.x + rw, rp.y + bo}, {fx + fw, d + frontTop}, red);
        addLine({rp.x, rp.y + bo}, {rp.x + rw, rp.y + bo}, red);
        addLine({rp.x, rp.y + bo}, {fx, d + frontTop}, red);
    }
    flushLines(target);
    for (std::size_t i = 0; i < newBoxPlan.size() && i < newPlan.size(); ++i) {
        const sf::Vector2f box = newBoxPlan[i];
        nbox.setPosition(box);
        target.draw(nbox);
        txtBoxvalue.setString(fixed3(newPlan[i]));
        txtBoxvalue.setPosition(boxValueCorner.x + box.x - txtBoxvalue.getLocalBounds().width -
                                    boxValueGap,
                                boxValueCorner.y + box.y);
        target.draw(txtBoxvalue);
    }
}

// ---- The speakers of the active plane ----

constexpr float numberGap = 1;     // between a speaker's marker and its number
constexpr float numberPadding = 2; // around the number, inside its label
constexpr float numberRise = 6;    // the label sits this much above the marker's top

// The output number beside its marker, on a light label so that it reads over
// the grid, the plan and other markers; left of the marker near the right edge.
void drawNumber(sf::RenderTarget& target, const nSpeaker& s) {
    txtNumero.setString(std::to_string(s.sortie));
    const sf::FloatRect b = txtNumero.getLocalBounds();
    const sf::Vector2f corner = markerCorner(s.x, s.y);
    float left = corner.x + markerSize + numberGap;
    // Labels stay inside the start-up window.
    if (left + b.width + 2 * numberPadding > static_cast<float>(createWidth))
        left = corner.x - numberGap - b.width - 2 * numberPadding;
    const float top = corner.y - numberRise;
    fNumero.setSize({b.width + 2 * numberPadding, b.height + 2 * numberPadding});
    fNumero.setPosition(left, top);
    target.draw(fNumero);
    txtNumero.setPosition(left + numberPadding - b.left, top + numberPadding - b.top);
    target.draw(txtNumero);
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
    if (!flagNumeros) return;
    for (const nSpeaker& s : tabSpeaker)
        if (s.z == planActif) drawNumber(target, s);
}

// ---- The speaker table ----

constexpr float tableLeft = 754, gridTop = 529, narrowSecond = 786;
constexpr float wideColumns[] = {818, 876, 934};
constexpr float outputAnchor = 782, channelAnchor = 814;
constexpr float xAnchor = 872, yAnchor = 930, zAnchor = 990; // the speaker's y, z, x
constexpr float cellGap = 2;                                 // right of a cell's text
constexpr int gridRows = 13, visibleRows = 12;

void drawCell(sf::RenderTarget& target, const std::string& value, float anchor, float y) {
    tableauValue.setString(value);
    placeRight(tableauValue, anchor, y, cellGap);
    target.draw(tableauValue);
}

// The frame, the grid, the column names and the slider; the sort arrows are
// controls.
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
    drawAll(target, {&tableauS, &tableauC, &tableauX, &tableauY, &tableauZ, &sTableauFslider});
    sTableauSlider.setPosition(sTableauSlider.getPosition().x, sliderTop);
    target.draw(sTableauSlider);
}

// The visible row of a table row, or -1.
int visibleRow(int row) {
    const int i = row - offsetTableau;
    return i >= 0 && i < visibleRows ? i : -1;
}

float rowTop(int i) {
    return static_cast<float>(firstRowY + rowHeight * i);
}

void tableauDrawValue(sf::RenderTarget& target) {
    const std::vector<RowClash> clashes = clashingCells(tabSpeaker);
    for (int i = 0; i < visibleRows; ++i) {
        const int t = i + offsetTableau;
        if (!validRow(t)) continue;
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(t)];
        const float y = rowTop(i);
        const bool selected = t == curSelect;
        const RowClash clash = clashes[static_cast<std::size_t>(t)];
        const auto colour = [&](bool clashing) {
            return selected ? red : clashing ? orange : black;
        };
        // A coordinate being typed shows what is typed.
        const auto value = [&](Typing type, float v) {
            return tabType == type && tabId == t ? apptxt : fixed3(v);
        };
        tableauValue.setFillColor(colour(clash.sortie));
        drawCell(target, std::to_string(s.sortie), outputAnchor, y);
        tableauValue.setFillColor(colour(clash.canal));
        drawCell(target, std::to_string(s.canal), channelAnchor, y);
        tableauValue.setFillColor(colour(false));
        drawCell(target, value(Typing::CellX, s.y), xAnchor, y);
        drawCell(target, value(Typing::CellY, s.z), yAnchor, y);
        drawCell(target, value(Typing::CellZ, s.x), zAnchor, y);
    }
    float anchor = 0;
    switch (tabType) {
    case Typing::Output: anchor = outputAnchor; break;
    case Typing::Channel: anchor = channelAnchor; break;
    case Typing::CellX: anchor = xAnchor; break;
    case Typing::CellY: anchor = yAnchor; break;
    case Typing::CellZ: anchor = zAnchor; break;
    default: return;
    }
    const int i = visibleRow(tabId);
    if (i >= 0) drawCaret(target, anchor - cellGap + 1, rowTop(i));
}

// ---- The controls ----

// A field's value: right edge and top from its box's corner.
const sf::Vector2f readOutInBox(48, 3);

struct ReadOut {
    CreateAction field;
    Typing typing; // tabType while it is typed into
    sf::Text* text;
    const std::string* value;
};
const ReadOut readOuts[] = {
    {CreateAction::FieldX, Typing::FieldX, &coordXtxt, &coordXString},
    {CreateAction::FieldY, Typing::FieldY, &coordYtxt, &coordYString},
    {CreateAction::FieldZ, Typing::FieldZ, &coordZtxt, &coordZString},
};

// A field being typed into shows what is typed.
void drawReadOut(sf::RenderTarget& target, const ReadOut& r, sf::Vector2f box) {
    r.text->setString(tabType == r.typing ? apptxt : *r.value);
    placeRight(*r.text, box.x + readOutInBox.x, box.y + readOutInBox.y, 0);
    target.draw(*r.text);
}

// Pictures in table order, each field's value over its box; then the labels.
void controlsDraw(sf::RenderTarget& target) {
    overAll.setTexture(flagAll ? bselectImage : bNoSelectImage);
    overNumeros.setTexture(flagNumeros ? bselectImage : bNoSelectImage);
    for (const CreateControl& c : createControls) {
        if (!c.picture.sprite) continue;
        c.picture.sprite->setPosition(c.picture.place);
        target.draw(*c.picture.sprite);
        for (const ReadOut& r : readOuts)
            if (r.field == c.action) drawReadOut(target, r, c.picture.place);
    }
    for (const CreateControl& c : createControls) {
        if (!c.label.text) continue;
        c.label.text->setPosition(c.label.place);
        target.draw(*c.label.text);
    }
}

constexpr float nameAnchor = 736, nameY = 512, nameGap = 2;

void fieldCaret(sf::RenderTarget& target) {
    if (tabType == Typing::Name) return drawCaret(target, nameAnchor - nameGap + 1, nameY);
    for (const ReadOut& r : readOuts)
        if (tabType == r.typing)
            for (const CreateControl& c : createControls)
                if (c.action == r.field)
                    return drawCaret(target, c.picture.place.x + readOutInBox.x + 1,
                                     c.picture.place.y + readOutInBox.y);
}

// ---- The speakers seen from the front, at the foot of the window ----

// Where a speaker of the plan stands, and how large, from its place in the room.
constexpr float studioLeft = 263, studioFoot = 644;
constexpr float studioSpread = 176, studioSideSpread = 87;
constexpr float studioRise = 60, studioSideRise = 65;
constexpr double studioMinScale = 0.2;

void studioDraw(sf::RenderTarget& target) {
    const sf::Vector2f size = pSpeaker.getSize();
    for (const nSpeaker& s : tabSpeaker) {
        if (!flagAll && s.z != planActif) continue;
        const float c = (1 - s.x) * 0.5f;
        const sf::Vector2f corner(studioSpread * s.y * c + studioSideSpread * s.y + studioLeft,
                                  studioFoot - (studioRise * s.z * c + studioSideRise * s.z));
        const float scale = static_cast<float>(static_cast<double>(c) + studioMinScale);
        addQuad(corner, size * scale, pSpeaker.getFillColor(), {});
    }
    flushQuads(target, nullptr);
}

// ---- The status line ----

constexpr float statusLeft = 540, statusTop = 752, statusWidth = 205;
constexpr std::size_t statusLines = 6;

// The editor has room for the line to stay.
void statusDraw(sf::RenderTarget& target) {
    drawStatus(target, txtStatus, {statusLeft, statusTop}, statusWidth, statusLines);
}

} // namespace

void createContentDraw(sf::RenderTarget& w) {
    roomFrontDraw(w);
    spacePDraw(w);
    curseurPos();
    drawAll(w, {&curseurV, &txtCvalue, &fond3D2});
    nplanDraw(w);
    rightRed.setPosition(posRightRed);
    if (!newBoxPlan.empty()) w.draw(rightRed);
    speakerDraw(w);
    tableauDraw(w);
    tableauDrawValue(w);
    controlsDraw(w);
    newFile.setString(newFileString);
    if (!newFileString.empty()) placeRight(newFile, nameAnchor, nameY, nameGap);
    w.draw(newFile);
    fieldCaret(w);
    studioDraw(w);
    statusDraw(w);
}

void createDraw() {
    winCreate.clear(backgroundColour);
    createContentDraw(winCreate);
}
