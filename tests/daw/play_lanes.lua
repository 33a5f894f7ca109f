-- Plays a movement written into Piste 1's X lane, under the test's control:
--   ardour7-lua play_lanes.lua DIR NAME CONTROL_DIR
-- X goes from 0 to 0.6 over 30 seconds (Play). It rolls once CONTROL_DIR/roll
-- exists and ends once CONTROL_DIR/end exists (or after a minute and a half).
local dir, name, control = arg[1], arg[2], arg[3]
assert(load_session(dir, name), "cannot load " .. dir)

local insert = Session:route_by_name("Piste 1"):nth_plugin(0):to_insert()
local port = insert:plugin(0):nth_parameter(0, true)
local lane = insert:to_automatable():automation_control(
  Evoral.Parameter(ARDOUR.AutomationType.PluginAutomation, 0, port), false)
lane:alist():clear_list()
lane:alist():add(Temporal.timepos_t(0), 0, false, false)
lane:alist():add(Temporal.timepos_t(Session:nominal_sample_rate() * 30), 0.6, false, false)
lane:set_automation_state(ARDOUR.AutoState.Play)

local function exists(path)
  local f = io.open(path, "r")
  if f then f:close() end
  return f ~= nil
end

print("ready")
io.stdout:flush()
local rolling = false
for _ = 1, 1800 do
  if not rolling and exists(control .. "/roll") then
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    rolling = true
    print("rolling")
    io.stdout:flush()
  end
  if exists(control .. "/end") then break end
  sleep(0.05)
end
Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
close_session()
