#include "console/objects.h"

#include "common/numbers.h"
#include "console/globals.h"
#include "console/osc.h"

#include <iostream>
#include <string>

namespace {

entree newObject(std::int32_t track, std::int32_t trackAux) {
    entree e;
    e.track = track;
    e.groupe = defautGroupe;
    e.trackAux = trackAux;
    e.r = defautR;
    return e;
}

bool isObject(std::int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < tabEntree.size();
}

// Sends the object back to the centre, then removes it.
void centreAndRemove(std::int32_t i) {
    entree& e = tabEntree[static_cast<size_t>(i)];
    e.x = e.y = e.z = 0;
    gain(i);
    tabEntree.erase(tabEntree.begin() + i);
}

} // namespace

entree* activeObject() {
    return isObject(objActif) ? &tabEntree[static_cast<size_t>(objActif)] : nullptr;
}

void objetCreate() {
    tabEntree.push_back(newObject(static_cast<std::int32_t>(tabEntree.size()), defautTrack));
    objActif = static_cast<std::int32_t>(tabEntree.size() - 1);
    inpBarString = inpTextString = std::to_string(objActif);
    gain(objActif);
    std::cout << " objetCreate " << tabEntree.size() << std::endl;
}

void nSelectMixer() {
    const auto typed = leadingInt(inpBarString);
    if (!typed) return;
    const std::int32_t g = *typed;
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        if (tabEntree[i].track == g) {
            objActif = static_cast<std::int32_t>(i);
            inpTextString = std::to_string(objActif);
            return;
        }
    }
    tabEntree.push_back(newObject(g, g));
    objActif = static_cast<std::int32_t>(tabEntree.size() - 1);
    inpTextString = inpBarString;
    inpBarString = std::to_string(g);
    gain(objActif);
}

void delObjet(std::int32_t i) {
    if (!isObject(i)) return;
    centreAndRemove(i);
    objActif = noObject;
}

void delGrpObjet(std::int32_t i) {
    if (!isObject(i)) return;
    const std::int32_t g = tabEntree[static_cast<size_t>(i)].groupe;
    std::int32_t self = i;
    std::int32_t k = 0;
    while (static_cast<size_t>(k) < tabEntree.size()) {
        if (k != self && tabEntree[static_cast<size_t>(k)].groupe == g) {
            centreAndRemove(k);
            if (k < self) --self;
        } else {
            ++k;
        }
    }
    centreAndRemove(self);
    objActif = noObject;
}

void delAllObjet() {
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        tabEntree[i].x = tabEntree[i].y = tabEntree[i].z = 0;
        gain(static_cast<std::int32_t>(i));
    }
    tabEntree.clear();
    objActif = noObject;
}
