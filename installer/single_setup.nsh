; SPDX-License-Identifier: GPL-3.0-or-later
; One Vantoli setup or uninstall at a time on the computer: two at once would
; write the same files and registry entries, and both would fail.

!include LogicLib.nsh

!define VANTOLI_SETUP_MUTEX "Global\VantoliSetup"

; Takes the computer-wide mutex for the rest of the process's life; sets the
; error flag when another setup holds it.
!macro VantoliTakeSetupMutex
    System::Call 'kernel32::CreateMutexW(p 0, i 1, w "${VANTOLI_SETUP_MUTEX}") p .r0 ?e'
    Pop $1 ; the last error
    ClearErrors
    ${If} $1 == 183 ; ERROR_ALREADY_EXISTS
    ${OrIf} $0 == 0
        SetErrors
    ${EndIf}
!macroend
