/*
 * Passes messages from later program starts to the main window, which the handler holds by
 * reference, so the window must outlive the listening.
 */
#include "shell/LaterStarts.h"

#include "platform/SingleInstance.h"
#include "shell/CopyData.h"
#include "shell/TfPeloViewerMainFrm.h"

namespace lumo {

bool listenForLaterStarts(SingleInstance &instance, TfPeloViewerMainFrm &window)
{
    return instance.listen([&window](quint32 dwData, const QByteArray &payload) {
        if (payload.isEmpty())
            window.activateFromAnotherStart();
        else
            window.WMCopyData({dwData, payload});
    });
}

} // namespace lumo
