#include "session/renderer_bus.h"
#include "session/session_plan.h"

#include <gtest/gtest.h>

namespace {

// The renderer is built from the table, the bus wired from the plan: both
// must read the layout file alike, or the bus's output k reaches another
// speaker than the renderer's output k is for.
TEST(RendererBus, TheLayoutsSpeakersAreThoseThePlanWiresInTheSameOrder) {
    const char* layouts[] = {
        "1,1,0.8,0,0.25,\n2,2,0,0.8,0.25,\n",
        "3,1,0.8,0,0.25,\n0,9,0.5,0.5,0,\nnot a line\n1,2,0,0.8,0.25,\n-2,3,0,0,0,\n"
        "4,4,0,-0.8,0.25",
        "2,2,1,1,1,\r\n5,5,,1,1,\n7,7,1,1,1,extra,\n",
    };
    for (const char* layout : layouts) {
        const auto planned = planSession("1,0,0,0,0,\n", layout);
        ASSERT_TRUE(std::holds_alternative<SessionPlan>(planned)) << layout;
        std::vector<std::int32_t> rendered;
        for (const nSpeaker& s : layoutTable(layout))
            if (s.sortie != 0) rendered.push_back(s.sortie);
        EXPECT_EQ(rendered, std::get<SessionPlan>(planned).outputs) << layout;
    }
    const auto table = layoutTable("3,7,0.5,-0.25,1,\n");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].canal, 7);
    EXPECT_EQ(table[0].x, 0.5f);
    EXPECT_EQ(table[0].y, -0.25f);
    EXPECT_EQ(table[0].z, 1.0f);
}

TEST(RendererBus, IsFoundInASessionFileByItsRoute) {
    const std::pair<const char*, bool> files[] = {
        {R"x(<Session><Routes><Route name="Piste 1"/><Route name="Rendu"/></Routes></Session>)x",
         true},
        {R"x(<Session><Routes><Route name="Piste 1"/><Route name="Rendu 2"/></Routes></Session>)x",
         false},
        {R"x(<Session><Locations><Location name="Rendu"/></Locations></Session>)x", false},
        {"<Session><Routes>", false},
        {"", false},
    };
    for (const auto& [xml, bus] : files)
        EXPECT_EQ(hasRendererBus(xml), bus) << xml;
}

} // namespace
