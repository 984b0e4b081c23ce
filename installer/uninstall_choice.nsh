; SPDX-License-Identifier: GPL-3.0-or-later
; The uninstaller's first page: what is removed, and a choice to remove the
; user's own data too (off unless ticked; an unattended uninstall keeps it,
; so that installing again brings it back). The data is the user's who runs
; the uninstaller: %APPDATA%\Vantoli (my words, learned words, the downloaded
; word list) and HKEY_CURRENT_USER\Software\Vantoli (the settings).

!include LogicLib.nsh
!include nsDialogs.nsh

Var RemoveUserData ; 1 when ticked
Var _RemoveUserDataBox

Function un.UninstallChoicePage
    ${If} $Unattended == 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "Uninstall Vantoli" "Remove Vantoli from this computer."
    nsDialogs::Create 1018
    Pop $0
    ${If} $0 == error
        Abort
    ${EndIf}
    ${NSD_CreateLabel} 0 0 100% 40u "Vantoli will be removed from this computer, from the folder $INSTDIR.$\r$\n$\r$\nYour words, learned words and settings are kept unless you tick the box below."
    Pop $0
    ${NSD_CreateCheckbox} 0 48u 100% 14u "Also remove my words, learned words and settings"
    Pop $_RemoveUserDataBox
    ${If} $RemoveUserData == 1
        ${NSD_Check} $_RemoveUserDataBox
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function un.UninstallChoiceLeave
    ${NSD_GetState} $_RemoveUserDataBox $0
    StrCpy $RemoveUserData 0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $RemoveUserData 1
    ${EndIf}
FunctionEnd

; The finish page says what happened to the user's data.
Function un.UninstallFinishShow
    ${If} $RemoveUserData == 1
        SendMessage $mui.FinishPage.Text ${WM_SETTEXT} 0 "STR:Your words, learned words and settings were removed too.$\r$\n$\r$\nPrograms that were open keep the keyboard until they are restarted."
    ${EndIf}
FunctionEnd

Function un.RemoveUserData
    ${If} $RemoveUserData == 1
        SetShellVarContext current
        RMDir /r "$APPDATA\Vantoli"
        DeleteRegKey HKCU "Software\Vantoli"
        SetShellVarContext all
    ${EndIf}
FunctionEnd
