#pragma once

#include "platform/fan_vendor.h"

#include <string>
#include <vector>

struct hid_device_info;

// Whether a collection with this usage makes a HID interface an input device, one whose reports
// are what a person types, points, presses or says:
// - Generic Desktop (page 0x01): pointer 0x01, mouse 0x02, joystick 0x04, gamepad 0x05, keyboard
//   0x06, keypad 0x07, multi-axis controller 0x08, tablet PC system controls 0x09, wireless radio
//   controls 0x0C, system multi-axis controller 0x0E, system control 0x80 (power and sleep keys);
// - every usage of the pages of controls and keys: simulation 0x02, VR 0x03, sport 0x04, game
//   0x05, keyboard/keypad 0x07, button 0x09, telephony 0x0B (the hook and mute buttons of phones
//   and headsets), consumer 0x0C (media keys, a headset's volume), digitizers 0x0D (pens, touch
//   screens) and braille displays 0x41, whose keys are a keyboard.
// Vendor-defined pages (0xFF00 and up), where a device like the fan keeps its own reports, and
// usage 0 (a backend that could not tell) are not input.
bool IsInputUsage(unsigned short usagePage, unsigned short usage);

// The device nodes in hidapi's list that may be the fan, each once, in the order listed. hidapi
// lists an interface once for each usage of its report descriptor, all under the interface's one
// path; a node is the fan's only when every entry of it has the product id and an admitted vendor,
// is an interface of a USB device (hidapi gives devices on other buses no interface number), and
// has no input usage. Another vendor's keyboard, mouse or headset that carries the fan's product id
// is thus never opened, let alone written to.
std::vector<std::string> FanPaths(const hid_device_info* devices, unsigned short productId, const FanVendor& vendor);
