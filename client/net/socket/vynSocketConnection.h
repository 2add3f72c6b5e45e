#pragma once

#include "core/play/vynConnection.h"
#include "core/play/vynRecords.h"

#include <memory>

class vynSocketWriter;

/// A network player's connection to its server. The work is done by a writer thread, so that the
/// main thread, the only one to call this class, never waits for the network but in Shutdown.
class vynSocketConnection : public vynConnection
{
public:
    explicit vynSocketConnection(const vynServerAddress& address = {},
                                 wxEvtHandler* player = nullptr);
    /// Ends a writer that is still there.
    ~vynSocketConnection() override;

    void Start() override;
    void Shutdown() override;
    bool AddRequest(std::unique_ptr<vynRequest> request) override;
    bool IsConnected() const override;

protected:
    virtual std::shared_ptr<vynSocketWriter> CreateWriter(wxEvtHandler* player,
                                                          const vynServerAddress& address);

private:
    void _StartWriter();
    void _ReleaseWriter();

    vynServerAddress m_address;
    std::shared_ptr<vynSocketWriter> m_writer;

    wxDECLARE_DYNAMIC_CLASS(vynSocketConnection);
};
