-- What a user does to a session in the DAW, done headless:
--   ardour7-lua user_edits.lua DIR NAME
-- On "Piste 1": the plug-in's X set to 0.25, and three automation points on
-- its Y, played back.
local dir, name = arg[1], arg[2]
assert(load_session(dir, name), "cannot load " .. dir)

local route = Session:route_by_name("Piste 1")
assert(not route:isnil(), "no Piste 1")
local processor = route:nth_plugin(0)
assert(ARDOUR.LuaAPI.set_processor_param(processor, 0, 0.25), "X not set")
local insert = processor:to_insert()
local port = insert:plugin(0):nth_parameter(1, true)
local lane = insert:to_automatable():automation_control(
  Evoral.Parameter(ARDOUR.AutomationType.PluginAutomation, 0, port), false)
for k, v in ipairs({ -0.5, 0.5, -0.25 }) do
  lane:alist():add(Temporal.timepos_t(k * 48000), v, false, false)
end
lane:set_automation_state(ARDOUR.AutoState.Play)

Session:save_state("", false, false, false, false, false)
print("edited")
io.stdout:flush()
close_session()
