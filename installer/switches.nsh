; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's command-line switches. NSIS itself knows /S and /D=; the
; others are read here. The settings program starts a downloaded installer
; with "/SILENT /SUPPRESSMSGBOXES /NORESTART", which must need no input.
;   /SILENT            no questions, only the progress window
;   /VERYSILENT, /S    nothing shown
;   /SUPPRESSMSGBOXES  every message box takes its default answer
;   /NORESTART         never restart (the installer never restarts anyway)

!include FileFunc.nsh
!include LogicLib.nsh

Var Unattended    ; 1: no questions (/SILENT, /VERYSILENT or /S)
Var NoMessageBoxes ; 1: message boxes take their default answer without showing

!macro _VantoliSwitch PREFIX
Function ${PREFIX}ReadSwitches
    Push $0
    Push $1
    StrCpy $Unattended 0
    StrCpy $NoMessageBoxes 0
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/VERYSILENT" $1
    ${IfNot} ${Errors}
        SetSilent silent
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/SILENT" $1
    ${IfNot} ${Errors}
        StrCpy $Unattended 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/SUPPRESSMSGBOXES" $1
    ${IfNot} ${Errors}
        StrCpy $NoMessageBoxes 1
    ${EndIf}
    ${If} ${Silent}
        StrCpy $Unattended 1
        StrCpy $NoMessageBoxes 1
    ${EndIf}
    ${If} $Unattended == 1
        SetAutoClose true
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; Skips a wizard page when nothing may be asked.
Function ${PREFIX}SkipWhenUnattended
    ${If} $Unattended == 1
        Abort
    ${EndIf}
FunctionEnd
!macroend
!insertmacro _VantoliSwitch ""
!insertmacro _VantoliSwitch "un."

; Shows a message that only informs (an OK button), unless boxes are suppressed.
!macro VantoliTell TEXT
    ${If} $NoMessageBoxes != 1
        MessageBox MB_OK|MB_ICONEXCLAMATION "${TEXT}"
    ${EndIf}
!macroend

; Asks a yes-or-no question whose default answer is No; jumps to YES_LABEL on
; Yes. Unattended, nothing is asked and the answer is No.
!macro VantoliAskNo TEXT YES_LABEL
    ${If} $Unattended != 1
    ${AndIf} $NoMessageBoxes != 1
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "${TEXT}" IDYES ${YES_LABEL}
    ${EndIf}
!macroend
