-- Rolls a session under a test's control and prints what its tracks' plug-ins
-- hold: ardour7-lua latch_lanes.lua DIR NAME CONTROL_DIR
-- "lane|TRACK|K|MODE|POINTS|FIRST" for the X, Y, Z lanes (K 0, 1, 2) of each
-- track's plug-in, then "ready". CONTROL_DIR/1, /2, ... each hold a command,
-- run in turn: roll, stop, start (back to 0, stopped), lanes (printed again),
-- end; "did N COMMAND" once the transport has done it ("failed N COMMAND"
-- if it did not). "x|TRACK|X" whenever a track's plug-in's X changes.
local dir, name, control = arg[1], arg[2], arg[3]
assert(load_session(dir, name), "cannot load " .. dir)

local function say(text)
  print(text)
  io.stdout:flush()
end

local plugins = {}
for r in Session:get_routes():iter() do
  local p = r:nth_plugin(0)
  if not p:isnil() then plugins[r:name()] = p end
end

local function lanes()
  for track, p in pairs(plugins) do
    local insert = p:to_insert()
    for k = 0, 2 do
      local port = insert:plugin(0):nth_parameter(k, true)
      local lane = insert:to_automatable():automation_control(
        Evoral.Parameter(ARDOUR.AutomationType.PluginAutomation, 0, port), false)
      local points, first = 0, ""
      for ev in lane:alist():events():iter() do
        if points == 0 then first = string.format("%.4f", ev.value) end
        points = points + 1
      end
      say(string.format("lane|%s|%d|%d|%d|%s", track, k, lane:automation_state(), points, first))
    end
  end
end

local function read(path)
  local f = io.open(path, "r")
  if not f then return nil end
  local text = f:read("*a")
  f:close()
  return text:match("^%s*(.-)%s*$")
end

-- Transport requests are asynchronous: wait until it is done.
local function until_true(test)
  for _ = 1, 200 do
    if test() then return true end
    sleep(0.01)
  end
  return false
end

-- A locate asked while the transport still declicks to a stop is dropped.
local function back_to_start()
  for _ = 1, 5 do
    Session:request_locate(0, false, ARDOUR.LocateTransportDisposition.MustStop,
      ARDOUR.TransportRequestSource.TRS_UI)
    if until_true(function() return Session:transport_sample() == 0 end) then return true end
  end
  return false
end

local last = {}
local function report_x()
  for track, p in pairs(plugins) do
    local x = string.format("%.4f", ARDOUR.LuaAPI.get_processor_param(p, 0, true))
    if last[track] ~= x then
      say("x|" .. track .. "|" .. x)
      last[track] = x
    end
  end
end

lanes()
report_x()
say("ready")
local n = 1
for _ = 1, 12000 do
  report_x()
  local command = read(control .. "/" .. n)
  if command == "end" then break end
  local done = true
  if command == "roll" then
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    done = until_true(function() return Session:transport_rolling() end)
  elseif command == "stop" then
    Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
    done = until_true(function() return Session:transport_stopped() end)
  elseif command == "start" then
    done = back_to_start()
  elseif command == "lanes" then
    lanes()
  end
  if command then
    say((done and "did " or "failed ") .. n .. " " .. command)
    n = n + 1
  end
  sleep(0.01)
end
close_session()
