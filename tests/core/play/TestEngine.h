#pragma once

#include <string>

/// The test plug-in has no mind of its own: it passes every call to this function of the test
/// program, as the operation's name and its arguments, and answers with the result.
std::string AnswerForTestEngine(const std::string& call);
