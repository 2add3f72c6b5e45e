// An engine on strings. It prints what it is told, and thinks until the test writes its move into
// the named pipe "puppet-move" in the home folder.

#include "AIEngineLib.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

class PuppetEngine : public DefaultDelete<AIEngineLib>
{
public:
    void destroy() override { delete this; }
    void initEngine(int /*param*/) override {}

    int initGame(const std::string& /*fen*/, const std::list<std::string>& /*pastMoves*/) override
    {
        return AI_RESULT_OK;
    }

    std::string generateMove() override
    {
        std::cout << "puppet thinks" << std::endl;
        std::string move;
        std::ifstream(std::string(std::getenv("HOME")) + "/puppet-move") >> move;
        return move;
    }

    int onHumanMove(const std::string& move) override
    {
        std::cout << "puppet hears " << move << std::endl;
        return AI_RESULT_OK;
    }

    int setDifficultyLevel(int level) override
    {
        std::cout << "puppet level " << level << std::endl;
        return AI_RESULT_OK;
    }
};

} // namespace

AIEngineLib* CreateAIEngineLib()
{
    return new PuppetEngine;
}
