/*
 * Implements the engine interface by turning each call into one line of text for
 * AnswerForTestEngine and handing back the answer. The constructor and destructor report
 * themselves too, so a test can follow an engine's whole life.
 */
#include "TestEngine.h"

#include "AIEngineLib.h"

namespace {

class AIEngineImpl : public DefaultDelete<AIEngineLib>
{
public:
    AIEngineImpl() { AnswerForTestEngine("create"); }
    ~AIEngineImpl() override { AnswerForTestEngine("delete"); }

    void destroy() override { delete this; }
    void initEngine(int param) override { _Ask("initEngine " + std::to_string(param)); }
    int initGame(const std::string& fen, const std::list<std::string>& pastMoves) override
    {
        std::string call = "initGame [" + fen + "]";
        for (const std::string& move : pastMoves)
            call += " " + move;
        return _Ask(call);
    }
    std::string generateMove() override { return AnswerForTestEngine("generateMove"); }
    int onHumanMove(const std::string& move) override { return _Ask("onHumanMove " + move); }
    int setDifficultyLevel(int level) override
    {
        return _Ask("setDifficultyLevel " + std::to_string(level));
    }
    std::string getInfo() override { return AnswerForTestEngine("getInfo"); }

private:
    // The leading 0 lets an empty answer count as 0, where std::stoi would throw; an answer of 3
    // is read as 03 and stays 3.
    static int _Ask(const std::string& call) { return std::stoi("0" + AnswerForTestEngine(call)); }
};

} // namespace

AIEngineLib* CreateAIEngineLib()
{
    return new AIEngineImpl;
}
