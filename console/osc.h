#pragma once
// Object positions to the DAW's panner plug-in, as OSC over UDP.

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t dawArdour = 0;
constexpr std::int32_t dawReaper = 1;

// Sends x, y, z to a track's plug-in and prints one trace line; the listener
// below is told the object that sent it (-1: none).
void sendPosition(std::int32_t track, float x, float y, float z, std::int32_t object = -1);

// Told of every position sent, with the object that sent it (-1: none).
using PositionSent = void (*)(std::int32_t track, std::int32_t object, float x, float y, float z);
// One listener at most (the console's following of the DAW); nullptr: none.
void onPositionSent(PositionSent listener);

// "/strip/plugin/parameter" with "iiif": track, plugin, param, value.
void sendOSCcoordPluginArdour(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value);
// "/track/T/fx/P/fxparam/N/value" with the value mapped from [-1, 1] to [0, 1].
void sendOSCcoordPluginReaper(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value);

// A message of another shape, laid out by the caller, to the same destination
// (held with the rest while it is looked up; failures said the same way).
void sendOscDatagram(const std::vector<char>& datagram);

// Reaper's normalised parameter for a room coordinate.
float reaperValue(float v);

// How many times a destination was looked up (for tests of the resolution cache).
unsigned oscLookupCount();

// Sends what waited for a host name's look-up once it has come; the loop
// calls it every pass.
void pollOsc();

// The last look-up or send failed (said once on standard error, naming the
// host, the port and why); a successful send clears it. The main window marks
// the preferences icon meanwhile.
bool oscFailing();
