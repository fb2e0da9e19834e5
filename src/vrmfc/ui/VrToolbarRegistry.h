// Tool texts of the commands ("id;text" lines of a text table) and the registry of toolbar sets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kplib_taal.h"

class QToolBar;
class QWidget;

// ---- tool texts -------------------------------------------------------------------------------
// Releases the loaded tool texts and loads at most 200 lines of table `tableNr`
// (null module: the bound resource library). Returns 1. Installs VrGetToolText
// as the framework's tool-text source.
int VrLoadToolTexts(KpModule module, int tableNr);
inline int VrLaadToolbarTeksten(KpModule module, int tableNr) { return VrLoadToolTexts(module, tableNr); }
void VrFreeToolTexts();
// The tool text of a command: the application's text first (see
// VrSetAppToolTextHook), else the text after the first ';' of the first
// loaded line whose leading number is the command; none otherwise.
std::optional<std::string> VrGetToolText(int commandId);
// The application's tool text (the undo description for command 15000); null: none.
void VrSetAppToolTextHook(std::optional<std::string> (*hook)(int commandId));
// The text after the first ';' of the first line whose leading digits equal `commandId`.
std::optional<std::string> VrFindToolText(const std::vector<std::string>& lines, int commandId);
// The tooltip shown for a command without a tool text.
std::string VrMissingToolTip(int commandId);

// ---- toolbar sets -----------------------------------------------------------------------------
// The part of a set the registry talks to: a native toolbar that can enable,
// check and report its buttons.
class VrNativeToolbar {
public:
    virtual ~VrNativeToolbar() = default;
    virtual int EnableButton(uint32_t commandId, bool enable) = 0;
    virtual int CheckButton(uint32_t commandId, bool check) = 0;
    // The button state, or -1 when the toolbar has no such button.
    virtual int GetState(uint32_t commandId) = 0;
};

struct VrToolbarSetEntry {
    std::vector<uint32_t> buttons;   // command ids in order (0 = separator)
    uint32_t resourceId = 0;
    uint32_t extraBitmapId = 0;
};

// The button states of a native toolbar (the common-control toolbar's bits).
inline constexpr int kVrToolbarStateChecked = 0x01;
inline constexpr int kVrToolbarStateEnabled = 0x04;

// A native toolbar on Qt: the buttons of a QToolBar found by their command ids (the action's data). Enabling
// and checking reach the buttons; the toolbar may go before the adaptor (it then answers 0 and -1).
class VrQtNativeToolbar : public VrNativeToolbar {
public:
    explicit VrQtNativeToolbar(QToolBar* toolbar);
    ~VrQtNativeToolbar() override;
    int EnableButton(uint32_t commandId, bool enable) override;
    int CheckButton(uint32_t commandId, bool check) override;
    int GetState(uint32_t commandId) override;

private:
    struct Impl;
    Impl* impl_;
};

struct VrToolbarSet {
    std::vector<VrToolbarSetEntry> entries;
    uint32_t toolbarStyle = 0;
    uint32_t imageToolbarId = 0;
    int32_t kind = 0;                 // registry order: 1, 3, 129, 131, then the others
    int32_t bitmapWidth = 0, bitmapHeight = 0;
    VrNativeToolbar* nativeToolbar = nullptr;   // not owned; only a set with one is registered
    QWidget* placeholder = nullptr;   // the window the set's toolbar sits in (owned by the set)
    QToolBar* toolbar = nullptr;      // the toolbar of entry 0 (a child of the placeholder)
    // When set, VrToolbarSetCreate gives a set without a native toolbar one on its Qt toolbar (owned below)
    // and registers it, so that the registry's enable, check and state calls reach its buttons.
    bool qtNative = false;
    VrNativeToolbar* ownNative = nullptr;       // owned: made by VrToolbarSetCreate, deleted by VrToolbarSetDestroy
};

// A widget that takes the commands of the toolbar sets placed on it.
class VrCommandReceiver {
public:
    virtual ~VrCommandReceiver() = default;
    virtual bool OnSetCommand(uint32_t commandId) = 0;
};

// Places the set's toolbar in a placeholder window on `parent` (7 x 1 units of
// 25 pixels): the buttons of entry 0 from its toolbar resource, tooltips from
// the tool texts ("Id=%d ??" without one). A button's command goes to `parent`
// (owner false) or to the parent's parent (owner true) when that is a
// VrCommandReceiver, else to the main frame. Registers the set when it has a
// native toolbar. Null when the toolbar resource is missing.
QToolBar* VrToolbarSetCreate(QWidget* parent, VrToolbarSet* set, bool owner);
// Deletes the set's placeholder and toolbar (the registry keeps the set).
VrToolbarSet* VrToolbarSetDestroy(VrToolbarSet* set);

inline constexpr int kVrToolbarRegistrySize = 20;

void VrToolbarSetRegister(VrToolbarSet* set);
// Empties the slot of a set (the slot stays for the next registration).
void VrToolbarSetUnregister(VrToolbarSet* set);
int VrToolbarsEnableButton(uint32_t commandId, bool enable);
int VrToolbarsCheckButton(uint32_t commandId, bool check);
bool VrToolbarsGetButtonState(uint32_t commandId, int* state);
// The registry's slots in order (tests).
std::vector<VrToolbarSet*> VrToolbarRegistrySlots();
void VrToolbarRegistryClear();
