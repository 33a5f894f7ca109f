/*
 * Prints trace lines about presses, files, windows and messages on standard output. Most calls end
 * with std::endl, so a program reading the output gets the line at once. Lines for followed
 * objects are the exception: they stay in the stream's buffer until flushFollowedObjects or
 * another flushing trace. Since all of them go through std::cout, the lines keep the order of the
 * calls.
 */
#include "common/traces.h"

#include <charconv>
#include <iostream>

namespace {

// The two lines of a pointer trace: the x line names where, the y line never does.
void pointer(const char* where, int x, int y) {
    // Each of the two lines is flushed by itself, so a reader may see x before y has been written.
    std::cout << where << x << std::endl;
    std::cout << "mouse y: " << y << std::endl;
}

// Appends v as a stream prints a float by default (six significant digits).
void appendNumber(std::string& line, float v) {
    constexpr int significant = 6;
    char digits[32]; // "-1.23457e+38" and the like
    // to_chars writes no terminator, so the returned pointer marks where the digits end. 0.5 gives
    // "0.5" and 1234567 gives "1.23457e+06".
    const auto end =
        std::to_chars(digits, digits + sizeof digits, v, std::chars_format::general, significant)
            .ptr;
    line.append(digits, end);
}

} // namespace

void traceLeftPress(int x, int y) {
    std::cout << " Palette the left button was pressed" << std::endl;
    pointer("mouse x: ", x, y);
}

void traceFilePath(const std::string& path) {
    std::cout << "file :" << path << std::endl;
}

// The view is printed by its length, so it may point into a larger buffer with no terminator.
void traceFileLine(std::string_view line) {
    std::cout << "ligne :" << line << std::endl;
}

// The field stands alone on its line; an empty one prints an empty line.
void traceField(std::string_view field) {
    std::cout << field << std::endl;
}

void trace3DPointer(int x, int y) {
    pointer("Window 3D mouse x: ", x, y);
}

void trace3DPress(int x, int y) {
    pointer("buttonPressed 3D mouse x: ", x, y);
}

void traceMainPointer(int x, int y) {
    pointer("Window Dessus mouse x: ", x, y);
}

void traceMainKey(int code) {
    std::cout << "event.key.code " << code << std::endl;
}

void traceMainResized(float scaleWidth, float scaleHeight, unsigned width, unsigned height) {
    std::cout << " scaleWidth: " << scaleWidth << " scaleHeight: " << scaleHeight << std::endl;
    std::cout << " e.size.width: " << width << " e.size.height: " << height << std::endl;
}

void traceParamPointer(int x, int y) {
    pointer("Window Param mouse x: ", x, y);
}

void traceObjectCreated(std::size_t count) {
    std::cout << " objetCreate " << count << std::endl;
}

void tracePerspectivePick(std::int32_t object) {
    std::cout << " objActif 3D " << object << std::endl;
}

// Formatted here rather than by the stream: at every drag event, the stream's
// number formatting cost more than the sends.
void traceSentPosition(std::int32_t track, float x, float y, float z) {
    // Converted once because the track appears twice: track 3 at 0.5, 0, -1 gives " dtrack 3 in 3
    // x 0.5 y 0 z -1".
    const std::string number = std::to_string(track);
    // Room for the longest line: 22 characters of labels and newline, two track numbers of up to
    // 11 and three coordinates of up to 12 make 80, so the string does not reallocate as it grows.
    constexpr std::size_t longestLine = 96;
    std::string line;
    line.reserve(longestLine);
    line.append(" dtrack ").append(number).append(" in ").append(number).append(" x ");
    appendNumber(line, x);
    line.append(" y ");
    appendNumber(line, y);
    line.append(" z ");
    appendNumber(line, z);
    line.push_back('\n');
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
    std::cout.flush();
}

void traceFollowedObject(std::int32_t track, float x, float y, float z) {
    // A newline instead of std::endl leaves the line in the buffer; the caller ends its batch with
    // flushFollowedObjects.
    std::cout << " suivi piste " << track << " x " << x << " y " << y << " z " << z << '\n';
}

void flushFollowedObjects() {
    std::cout.flush();
}

void traceDawNews(const std::string& news) {
    std::cout << news << std::endl;
}

// The path must not be null: streaming a null character pointer is undefined.
void traceTransport(const char* path) {
    std::cout << " transport " << path << std::endl;
}

void traceSceneSave(const std::string& name) {
    std::cout << " save space " << name << std::endl;
}

void traceSceneOpen(const std::string& name) {
    std::cout << " open space " << name << std::endl;
}

void tracePreferencesWritten(const std::string& file) {
    std::cout << "write préférences: " << file << std::endl;
}

void tracePreferencesRead(const std::string& file) {
    std::cout << "read préférences: " << file << std::endl;
}

void traceEditorAsked() {
    std::cout << " newSurface" << std::endl;
}

void traceEditorStart(const std::string& program, const std::string& install,
                      const std::string& home) {
    std::cout << " dest: " << program << " " << install << " " << home << std::endl;
}

void traceEditorPointerAsWindowDessus(int x, int y) {
    pointer("Window Dessus mouse x: ", x, y);
}

void traceEditorKey(int code) {
    std::cout << "key " << code << std::endl;
}

void traceEditorResized(float scaleX, float scaleY) {
    std::cout << " scaleX " << scaleX << " scaleY " << scaleY << std::endl;
}

void traceActivePlane(const std::string& height) {
    std::cout << "coordYtxt " << height << std::endl;
}

void traceSpeakerPicked(int row) {
    std::cout << "curselect " << row << std::endl;
}

void traceOutputCell(int row) {
    std::cout << "s " << row << std::endl;
}

void traceChannelCell() {
    std::cout << "c " << std::endl;
}

// Printed as a number, 58 for a colon; the leading space sets the line apart from the one
// traceEditorKey prints.
void traceColonDropped(std::uint32_t colon) {
    std::cout << " key " << colon << std::endl;
}

void traceRenumbered(std::int64_t next, std::int64_t from, std::int64_t first) {
    std::cout << " ct " << next << " " << from << " " << first << std::endl;
}

// The stream formats this height, so 1.50 prints as 1.5, while traceActivePlane prints a text
// already formatted by its caller.
void tracePlaneLoaded(float height) {
    std::cout << "nsp.z :" << height << std::endl;
}

void tracePluginBuild(const std::string& text) {
    std::cout << text << std::endl;
}
