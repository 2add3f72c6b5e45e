#include "Setup.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Corvane {
namespace {

using testing::HasSubstr;

/// Runs in the plug-ins folder, as the program does.
class CorvaneAdapter : public testing::Test
{
protected:
    CorvaneAdapter()
    {
        std::filesystem::current_path(PLUGINS_DIR);
        m_engine.initEngine(0);
    }
    ~CorvaneAdapter() override { std::filesystem::current_path(m_firstFolder); }

    std::string Answer()
    {
        testing::internal::CaptureStdout();
        std::string move = m_engine.generateMove();
        m_output = testing::internal::GetCapturedStdout();
        return move;
    }

    const std::filesystem::path m_firstFolder = std::filesystem::current_path();
    AIEngineImpl m_engine{nullptr};
    std::string m_output;
};

TEST_F(CorvaneAdapter, ConvertsMoveTexts)
{
    EXPECT_EQ(_vyn2corvane("7242"), 90 + 256 * 87);
    EXPECT_EQ(_corvane2vyn(90 + 256 * 87), "7242");
}

TEST_F(CorvaneAdapter, PlaysFromTheShippedBookOnEitherWing)
{
    m_engine.initGame("", {});
    m_engine.onHumanMove("7757");
    EXPECT_EQ(Answer(), "6364");
    EXPECT_EQ(m_output, "");

    m_engine.initGame("", {});
    m_engine.onHumanMove("1737");
    EXPECT_EQ(Answer(), "2324");
    EXPECT_EQ(m_output, "");
}

TEST_F(CorvaneAdapter, TheLevelIsTheDepthLimit)
{
    const auto report = [this] {
        m_engine.initGame("3k5/4a4/9/9/9/9/9/9/4A4/5K3", {});
        Answer();
        return m_output;
    };
    EXPECT_THAT(report(), HasSubstr("*** [5]"));
    m_engine.setDifficultyLevel(11);
    EXPECT_THAT(report(), HasSubstr("*** [10]"));
    m_engine.setDifficultyLevel(0);
    init_engine(64);
    EXPECT_THAT(report(), HasSubstr("*** [1]"));
}

TEST_F(CorvaneAdapter, KeepsItsGameWhenAPositionTextIsUnreadable)
{
    ASSERT_EQ(m_engine.initGame("R2k5/9/9/9/9/9/9/9/9/4K4 b", {"7747"}), AI_RESULT_OK);
    for (const char* text : {"3k5/9/9/9/9/9/9/9/9/N3K4 w", "3k5/9/9/9/9/9/9/9/9/4K4/9 w",
                             "3k5p/9/9/9/9/9/9/9/9/4K4 w", "03k5 w", "\xff w"})
        EXPECT_EQ(m_engine.initGame(text, {}), AI_RESULT_ERROR) << text;
    EXPECT_EQ(Answer(), "3031");
}

} // namespace
} // namespace Corvane
