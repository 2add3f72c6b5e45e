#pragma once

#include <functional>

/// Runs a call into a plug-in. An exception that leaves the plug-in is logged under the operation's
/// name and gives false, so that a faulty engine cannot end the program. Any thread.
bool vynCallPlugin(const char* operation, const std::function<void()>& call);
