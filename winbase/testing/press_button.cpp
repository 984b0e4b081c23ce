#include "press_button.h"

namespace vantoli::win::testing {

void press_button(HWND button) {
    if (button == nullptr || IsWindowEnabled(button) == FALSE)
        return;
    PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace vantoli::win::testing
