#pragma once
// The lines both programs print on standard output. Tests, the monkey, the
// benchmarks and the guide's scripts wait for them or read them: each text
// stays byte for byte as it is, whatever the name of what prints it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Both programs ----

// A left press: console_e2e_test, editor_session.h's leftClick, the monkey's probe click.
void traceLeftPress(int x, int y);
// A path about to be read or written: editor e2e tests, faust_button_test, guide_path_test.
void traceFilePath(const std::string& path);
// A scene or layout line as read: editor_said_e2e_test.
void traceFileLine(std::string_view line);
// One field of such a line: scene_file_test, layout_file_test.
void traceField(std::string_view field);
// A move in the 3D room: view3d_e2e_test.
void trace3DPointer(int x, int y);
// A press in the 3D room: view3d_e2e_test.
void trace3DPress(int x, int y);

// ---- The console ----

// A move over the main window: console_e2e_test, the monkey.
void traceMainPointer(int x, int y);
// A key in the main window: main_window_test.
void traceMainKey(int code);
// The main window laid out at a size: console_session.h, the monkey, the DAW tests, guide_shots.
void traceMainResized(float scaleWidth, float scaleHeight, unsigned width, unsigned height);
// A move over the preferences window: param_window_test.
void traceParamPointer(int x, int y);
// An object made, with the count after it: console_session.h, the DAW tests, bench idle_cpu.
void traceObjectCreated(std::size_t count);
// An object picked in the 3D room: main_window_test.
void tracePerspectivePick(std::int32_t object);
// A position sent to the DAW: daw_traces.h, osc_test, guide_path_test. Flushed:
// the DAW tests read it while the user drags.
void traceSentPosition(std::int32_t track, float x, float y, float z);
// An object the DAW moved; unflushed: see flushFollowedObjects. Read by follow_test.
void traceFollowedObject(std::int32_t track, float x, float y, float z);
// Once a pass: 64 playing tracks are 3,000 lines a second.
void flushFollowedObjects();
// The link to the DAW came or went: follow_test, gui_record_test.
void traceDawNews(const std::string& news);
// A transport command sent: console_transport_e2e_test, gui_record_test.
void traceTransport(const char* path);
// A scene about to be saved: the console e2e tests, guide_path_test.
void traceSceneSave(const std::string& name);
// A scene about to be opened: guide_shots.
void traceSceneOpen(const std::string& name);
// The preferences written: console_preferences_e2e_test, installed_e2e_test.
void tracePreferencesWritten(const std::string& file);
// The preferences file read again after another program changed it:
// the renderer session's e2e test.
void tracePreferencesRead(const std::string& file);
// The new-layout tool pressed: main_window_test.
void traceEditorAsked();
// The editor started, with its arguments: console_windows_e2e_test, installed_e2e_test.
void traceEditorStart(const std::string& program, const std::string& install,
                      const std::string& home);

// ---- The editor ----

// A move over the editor window. Says "Window Dessus", a console view's name,
// because editor_session.h, the editor journey and undo e2e tests and the
// monkey wait for that text.
void traceEditorPointerAsWindowDessus(int x, int y);
// A key: editor_session.h's pressKey, editor_undo_e2e_test, editor_positions_e2e_test.
void traceEditorKey(int code);
// The window resized: create_window_test.
void traceEditorResized(float scaleX, float scaleY);
// A plane chosen, its height as shown: editor_journey_e2e_test.
void traceActivePlane(const std::string& height);
// A speaker picked on the plan: editor_journey_e2e_test.
void traceSpeakerPicked(int row);
// The output cell of a row chosen for typing: editor_journey_e2e_test.
void traceOutputCell(int row);
// The channel cell chosen for typing: create_window_test.
void traceChannelCell();
// A typed colon, dropped: create_window_test.
void traceColonDropped(std::uint32_t colon);
// Outputs renumbered from a row: speaker_table_test.
void traceRenumbered(std::int64_t next, std::int64_t from, std::int64_t first);
// A plane found while opening a layout: the editor e2e tests, guide_shots.
void tracePlaneLoaded(float height);
// What the plug-in build says when it starts and when it succeeds: faust_button_test,
// guide_path_test, guide_shots.
void tracePluginBuild(const std::string& text);
