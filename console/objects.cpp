/*
 * Creates, renumbers and removes objects, keeping the DAW in step with tabEntree. A track that
 * loses its object ends at the centre, or at the position of another object still using it.
 * Objects are known by index, which shifts on erase, so objActif is reset after a deletion, and a
 * pointer from activeObject() must not outlive a change to the list.
 */
#include "console/objects.h"

#include "common/traces.h"
#include "console/globals.h"
#include "console/osc.h"

#include <string>
#include <vector>

namespace {

entree newObject(std::int32_t track) {
    entree e;
    e.track = track;
    e.groupe = defautGroupe;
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
    // Sent while the object is still in the list, since the send reads it by index.
    sendObjectPosition(i);
    tabEntree.erase(tabEntree.begin() + i);
}

// A centred track that another object still uses gets that object's
// position back: the DAW holds what the views show.
void resendTracks(const std::vector<std::int32_t>& tracks) {
    for (size_t k = 0; k < tabEntree.size(); ++k)
        for (const std::int32_t t : tracks)
            if (tabEntree[k].track == t) {
                // Once per object is enough, even if its track is listed twice.
                sendObjectPosition(static_cast<std::int32_t>(k));
                break;
            }
}

} // namespace

void sendObjectPosition(std::int32_t i) {
    const entree& e = tabEntree[static_cast<size_t>(i)];
    lastSentTrack = e.track;
    sendPosition(e.track, e.x, e.y, e.z, i);
}

entree* activeObject() {
    return isObject(objActif) ? &tabEntree[static_cast<size_t>(objActif)] : nullptr;
}

void objetCreate(std::int32_t track) {
    tabEntree.push_back(newObject(track));
    objActif = static_cast<std::int32_t>(tabEntree.size() - 1);
    sendObjectPosition(objActif);
    traceObjectCreated(tabEntree.size());
}

Selected nSelectMixer(std::int32_t track) {
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        if (tabEntree[i].track == track) {
            objActif = static_cast<std::int32_t>(i);
            return Selected::Found;
        }
    }
    tabEntree.push_back(newObject(track));
    objActif = static_cast<std::int32_t>(tabEntree.size() - 1);
    sendObjectPosition(objActif);
    return Selected::Created;
}

OldTrack changeTrack(std::int32_t i, std::int32_t track) {
    if (!isObject(i)) return OldTrack::Unchanged;
    entree& e = tabEntree[static_cast<size_t>(i)];
    const std::int32_t old = e.track;
    if (old == track) return OldTrack::Unchanged;
    e.track = track;
    bool shared = false;
    for (size_t k = 0; k < tabEntree.size(); ++k)
        if (static_cast<std::int32_t>(k) != i && tabEntree[k].track == old) {
            sendObjectPosition(static_cast<std::int32_t>(k));
            shared = true;
            break;
        }
    // Otherwise the old track would keep the position of the object that left it.
    if (!shared) sendPosition(old, 0, 0, 0);
    sendObjectPosition(i);
    return shared ? OldTrack::Shared : OldTrack::Centred;
}

void delObjet(std::int32_t i) {
    if (!isObject(i)) return;
    // Saved before the erase, after which i names the next object or none.
    const std::int32_t track = tabEntree[static_cast<size_t>(i)].track;
    centreAndRemove(i);
    resendTracks({track});
    objActif = noObject;
}

size_t delGrpObjet(std::int32_t i) {
    if (!isObject(i)) return 0;
    const std::int32_t g = tabEntree[static_cast<size_t>(i)].groupe;
    std::vector<std::int32_t> tracks;
    std::int32_t self = i;
    std::int32_t k = 0;
    // Erasing at k brings the next object to k, so k only advances past objects that stay, and
    // self drops by one when something before it goes. With groups 1, 2, 1, 1 and i = 2: index 0
    // goes and self becomes 1, then index 2 goes, then self, and the count is 3.
    while (static_cast<size_t>(k) < tabEntree.size()) {
        if (k != self && tabEntree[static_cast<size_t>(k)].groupe == g) {
            tracks.push_back(tabEntree[static_cast<size_t>(k)].track);
            centreAndRemove(k);
            if (k < self) --self;
        } else {
            ++k;
        }
    }
    tracks.push_back(tabEntree[static_cast<size_t>(self)].track);
    centreAndRemove(self);
    // Only after the last removal, so that no object about to go is sent again.
    resendTracks(tracks);
    objActif = noObject;
    return tracks.size();
}

void delAllObjet() {
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        tabEntree[i].x = tabEntree[i].y = tabEntree[i].z = 0;
        sendObjectPosition(static_cast<std::int32_t>(i));
    }
    tabEntree.clear();
    objActif = noObject;
}
