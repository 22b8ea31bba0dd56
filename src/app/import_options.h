#pragma once

#include <functional>

class Profile;
class ProfileSnapshot;

// How Import reduces a picture to the LEDs' eight colours: by the threshold, as always by default,
// or by dithering. Kept in a section of the settings file of its own, "Import", under the key
// "Dither" (1 on, 0 off), so that the keys of the other sections stay as they are.
class ImportOptions {
public:
    bool Dither() const { return m_dither; }
    void SetDither(bool dither)
    {
        const bool changed = dither != m_dither;
        m_dither = dither;
        if (changed && m_changed)
            m_changed();
    }
    // `changed` is called whenever the choice changed.
    void OnChange(std::function<void()> changed) { m_changed = std::move(changed); }

    // Any value but 0 turns dithering on; no key leaves it off.
    void Read(const ProfileSnapshot& ini);
    // Writes the key when it is no longer what was read, so a file that never had it keeps
    // without it until dithering is turned on. False when the file could not be written.
    bool Write(const Profile& profile) const;

private:
    bool m_dither = false;
    bool m_read = false;
    std::function<void()> m_changed;
};
