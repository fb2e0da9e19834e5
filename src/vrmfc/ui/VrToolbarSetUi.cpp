// Toolbar sets on Qt: a small toolbar in a placeholder window whose buttons send their commands to the window below.
#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrCommandResources.h"
#include "VrToolbarRegistry.h"

namespace {

void SendCommand(QWidget* placeholder, bool owner, uint32_t id)
{
    QWidget* target = placeholder ? placeholder->parentWidget() : nullptr;
    if (owner && target) target = target->parentWidget();
    if (auto* receiver = dynamic_cast<VrCommandReceiver*>(target); receiver && receiver->OnSetCommand(id)) return;
    if (CVrWinApp* app = AfxGetApp())
        if (CVrMainFrame* frame = app->GetMainFrame()) frame->ExecuteCommand(id);
}

QAction* ButtonOf(QToolBar* bar, uint32_t id)
{
    if (!bar) return nullptr;
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && a->data().toUInt() == id) return a;
    return nullptr;
}

}  // namespace

struct VrQtNativeToolbar::Impl {
    QPointer<QToolBar> bar;
};

VrQtNativeToolbar::VrQtNativeToolbar(QToolBar* toolbar) : impl_(new Impl{toolbar}) {}
VrQtNativeToolbar::~VrQtNativeToolbar() { delete impl_; }

int VrQtNativeToolbar::EnableButton(uint32_t commandId, bool enable)
{
    QAction* a = ButtonOf(impl_->bar, commandId);
    if (!a) return 0;
    a->setEnabled(enable);
    return 1;
}

int VrQtNativeToolbar::CheckButton(uint32_t commandId, bool check)
{
    QAction* a = ButtonOf(impl_->bar, commandId);
    if (!a) return 0;
    a->setCheckable(true);
    a->setChecked(check);
    return 1;
}

int VrQtNativeToolbar::GetState(uint32_t commandId)
{
    QAction* a = ButtonOf(impl_->bar, commandId);
    if (!a) return -1;
    return (a->isEnabled() ? kVrToolbarStateEnabled : 0) | (a->isCheckable() && a->isChecked() ? kVrToolbarStateChecked : 0);
}

QToolBar* VrToolbarSetCreate(QWidget* parent, VrToolbarSet* set, bool owner)
{
    if (!set || set->entries.empty()) return nullptr;
    const int b = 24 + 1;
    set->placeholder = new QWidget(parent);
    set->placeholder->setGeometry(0, 0, 7 * b, b);
    set->toolbar = new QToolBar(set->placeholder);
    set->toolbar->setObjectName(QStringLiteral("59392"));
    VrToolbarResource resource;
    const VrToolbarSetEntry& entry = set->entries.front();
    if (!VrLoadToolbarResource(nullptr, entry.resourceId, resource)) return nullptr;
    set->toolbar->setIconSize(QSize(resource.buttonWidth, resource.buttonHeight));
    const std::vector<uint32_t>& ids = entry.buttons.empty() ? resource.commands : entry.buttons;
    QWidget* placeholder = set->placeholder;
    for (uint32_t id : ids) {
        if (id == 0) {
            set->toolbar->addSeparator();
            continue;
        }
        std::optional<std::string> tip = VrGetToolText(static_cast<int>(id));
        QAction* action = set->toolbar->addAction(CVrMainFrame::CommandIcon(id), QString::number(id));
        action->setData(static_cast<uint>(id));
        action->setToolTip(QString::fromUtf8(tip ? tip->c_str() : VrMissingToolTip(static_cast<int>(id)).c_str()));
        QObject::connect(action, &QAction::triggered, placeholder, [placeholder, owner, id] { SendCommand(placeholder, owner, id); });
    }
    set->toolbar->adjustSize();
    set->placeholder->show();
    if (set->qtNative && !set->nativeToolbar) {
        set->ownNative = new VrQtNativeToolbar(set->toolbar);
        set->nativeToolbar = set->ownNative;
    }
    if (set->nativeToolbar) VrToolbarSetRegister(set);
    return set->toolbar;
}

VrToolbarSet* VrToolbarSetDestroy(VrToolbarSet* set)
{
    if (!set) return set;
    delete set->placeholder;   // the toolbar is its child
    set->placeholder = nullptr;
    set->toolbar = nullptr;
    // The set stays registered; without its toolbar it no longer answers the registry's calls.
    if (set->ownNative) {
        if (set->nativeToolbar == set->ownNative) set->nativeToolbar = nullptr;
        delete set->ownNative;
        set->ownNative = nullptr;
    }
    return set;
}
