/*
 * Takes the place of a network connection and appends what it is asked to do, as text, to a vector
 * owned by the test, which must outlive it. It counts as connected from Start on, and Shutdown
 * does not change that.
 */
#pragma once

#include "core/play/vynConnection.h"

#include <string>
#include <vector>

/// Notes the text of each request, and "start" and "join" for Start and Shutdown.
class RecordingConnection : public vynConnection
{
public:
    explicit RecordingConnection(std::vector<std::string>& record)
        : vynConnection(nullptr),
          m_record(record)
    {}

    void Start() override
    {
        m_record.emplace_back("start");
        m_started = true;
    }
    void Shutdown() override { m_record.emplace_back("join"); }
    bool AddRequest(std::unique_ptr<vynRequest> request) override
    {
        m_record.push_back(request->ToString().utf8_string());
        return true;
    }
    bool IsConnected() const override { return m_started; }

private:
    std::vector<std::string>& m_record;
    bool m_started = false;
};
