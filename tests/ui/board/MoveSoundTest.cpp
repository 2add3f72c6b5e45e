/*
 * Plays the move sound with an ALSA configuration written to a scratch folder. One test defines a
 * default device that copies what it receives to a file; the other defines none and expects
 * silence on standard error.
 */
#include "core/game/vynUtil.h"
#include "platform/vynSound.h"
#include "support/EventPump.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

/// Makes the sound library use ALSA, with these devices in place of the machine's.
class MoveSound : public testing::Test
{
protected:
    void SetDevices(const std::string& configuration) const
    {
        setenv("CANBERRA_DRIVER", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", m_folder.Write("alsa.conf", configuration).c_str(), 1);
    }

    support::ScratchFolder m_folder;
    std::string m_path = (vynUtil::GetPath(vynRESOURCE_TYPE_SOUND) + "move.wav").utf8_string();
};

TEST_F(MoveSound, ReachesTheDevice)
{
    SetDevices("pcm.default { type file slave.pcm { type null } file \"" +
               m_folder.Path("heard.raw") + "\" }");
    vynSound sound(m_path);
    sound.Play();
    // Silence is written as zero bytes, so a byte other than zero shows that the sound itself
    // arrived.
    EXPECT_TRUE(support::WaitUntil(
        [&] { return m_folder.Read("heard.raw").find_first_not_of('\0') != std::string::npos; }));
}

TEST_F(MoveSound, SaysNothingWithoutADevice)
{
    SetDevices("");
    // ALSA's library prints its errors to standard error by default, so they are caught too.
    testing::internal::CaptureStderr();
    vynSound(m_path).Play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
