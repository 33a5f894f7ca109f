-- Plays a session headless on the Dummy backend's sine inputs and prints the
-- engine's DSP load and the session's xruns:
--   ardour7-lua layouts_load.lua DIR NAME SECONDS
-- Track N takes capture input N (wrapping), monitored, so every plug-in runs
-- on a tone. "load|MEAN|MAX" in percent over SECONDS, then "xruns|COUNT".
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3] or "10")
-- The engine starts with the session, on sine inputs: restarting it under a
-- loaded session fails now and then.
assert(not AudioEngine:set_backend("None (Dummy)", "Unit-Test", ""):isnil(), "no Dummy backend")
assert(AudioEngine:set_device_name("Sine Wave") == 0, "no sine inputs")
assert(load_session(dir, name), "cannot load " .. dir)

local captures = 8 -- the Dummy backend's default inputs
for r in Session:get_routes():iter() do
  local n = r:name():match("^Piste (%d+)$")
  if n then
    r:input():disconnect_all(nil)
    r:input():connect(r:input():audio(0), "system:capture_" .. (tonumber(n) - 1) % captures + 1, nil)
    r:to_track():monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput,
      PBD.GroupControlDisposition.NoGroup)
  end
end

sleep(2) -- the plug-ins settle; their first cycles are not the steady load
Session:reset_xrun_count()
local period, sum, max, count = 0.25, 0, 0, 0
for _ = 1, seconds / period do
  sleep(period)
  local load = AudioEngine:get_dsp_load()
  sum, count = sum + load, count + 1
  if load > max then max = load end
end
print(string.format("load|%.1f|%.1f", sum / count, max))
print(string.format("xruns|%d", Session:get_xrun_count()))
io.stdout:flush()
close_session()
