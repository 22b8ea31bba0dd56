#include "platform/hidapi_link.h"

#include "platform/fan_interfaces.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Report ID and the fan's 64 data bytes.
constexpr std::size_t kWireReportBytes = 65;
constexpr std::size_t kDataBytes = kWireReportBytes - 1;
// More queued answers than this are not stale answers but a fan that keeps talking.
constexpr int kMaxLateAnswers = 64;

// hidapi's library-wide state lives as long as any link does.
std::mutex g_libraryMutex;
int g_nLinks = 0;

void UseLibrary()
{
    const std::lock_guard lock(g_libraryMutex);
    if (g_nLinks++ == 0)
        hid_init();
}

void ReleaseLibrary()
{
    const std::lock_guard lock(g_libraryMutex);
    if (--g_nLinks == 0)
        hid_exit();
}

hid_device_info* EnumerateAnyVendor(unsigned short productId)
{
    return hid_enumerate(0, productId);
}

} // namespace

HidapiLink::HidapiLink(std::chrono::milliseconds readTimeout, HidEnumeration enumerate, FanVendor vendor)
    : m_readTimeout(readTimeout)
    , m_enumerate(enumerate ? std::move(enumerate) : HidEnumeration(EnumerateAnyVendor))
    , m_vendor(vendor)
{
    UseLibrary();
}

HidapiLink::~HidapiLink()
{
    Close();
    ReleaseLibrary();
}

int HidapiLink::FindUsb(int id)
{
    m_bAccessDenied = false;
    // Product id 0 would match every HID device.
    if (id <= 0 || id > 0xFFFF) {
        Close();
        return 0;
    }
    hid_device_info* const found = m_enumerate(static_cast<unsigned short>(id));
    const std::vector<std::string> fans = FanPaths(found, static_cast<unsigned short>(id), m_vendor);
    hid_free_enumeration(found);
    if (std::ranges::find(fans, m_strPath) == fans.end())
        Close();
    for (auto fan = fans.begin(); fan != fans.end() && !IsOpen(); ++fan) {
        m_pDevice = hid_open_path(fan->c_str());
        if (m_pDevice)
            m_strPath = *fan;
    }
    // On Linux the node of a listed device fails to open for want of read and write permission.
    m_bAccessDenied = !fans.empty() && !IsOpen();
    return IsOpen() ? 1 : 0;
}

bool HidapiLink::Write(unsigned char* report)
{
    if (!IsOpen())
        return false;
    DiscardLateAnswers();
    const int written = hid_write(m_pDevice, report, kWireReportBytes);
    if (written < 0) {
        Close();
        return false;
    }
    return static_cast<std::size_t>(written) == kWireReportBytes;
}

bool HidapiLink::Read(unsigned char* report)
{
    if (!IsOpen())
        return false;
    const int read = hid_read_timeout(m_pDevice, report + 1, kDataBytes, static_cast<int>(m_readTimeout.count()));
    if (read < 0) {
        Close();
        return false;
    }
    report[0] = 0;
    return read > 0;
}

void HidapiLink::Close()
{
    if (m_pDevice)
        hid_close(m_pDevice);
    m_pDevice = nullptr;
    m_strPath.clear();
}

void HidapiLink::DiscardLateAnswers()
{
    unsigned char scrap[kDataBytes];
    for (int i = 0; i < kMaxLateAnswers; ++i)
        if (hid_read_timeout(m_pDevice, scrap, kDataBytes, 0) <= 0)
            return;
}
