; SPDX-License-Identifier: GPL-3.0-or-later
; Registering the text service: the DLL's own DllRegisterServer, run by the
; 64-bit regsvr32 (the installer is a 64-bit program, so $SYSDIR is the 64-bit
; system folder), which keeps a failing DLL out of the installer's process.

!include LogicLib.nsh

!define VANTOLI_CLSID "{70A2CDBF-C3C8-4296-ADBA-89696B999B4D}"
!define VANTOLI_SERVER_KEY "Software\Classes\CLSID\${VANTOLI_CLSID}\InprocServer32"

; Runs regsvr32 with the given switches on the DLL; leaves its exit code
; (or "error" when it could not start) on the stack.
!macro _VantoliRegsvr32 PREFIX
Function ${PREFIX}Regsvr32
    Exch $0 ; the DLL
    Exch
    Exch $1 ; the switches
    Push $2
    ClearErrors
    ExecWait '"$SYSDIR\regsvr32.exe" $1 "$0"' $2
    ${If} ${Errors}
        StrCpy $2 "error"
    ${EndIf}
    StrCpy $0 $2
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
!macroend
!insertmacro _VantoliRegsvr32 ""
!insertmacro _VantoliRegsvr32 "un."

!macro VantoliRegister PREFIX DLL RESULT
    Push "/s"
    Push "${DLL}"
    Call ${PREFIX}Regsvr32
    Pop ${RESULT}
!macroend

!macro VantoliUnregister PREFIX DLL RESULT
    Push "/s /u"
    Push "${DLL}"
    Call ${PREFIX}Regsvr32
    Pop ${RESULT}
!macroend

; The class and the service's TSF entries (profile, categories), removed
; directly: the DLL that would unregister them may be gone.
!macro VantoliForgetRegistration
    DeleteRegKey HKLM "Software\Classes\CLSID\${VANTOLI_CLSID}"
    DeleteRegKey HKLM "Software\Microsoft\CTF\TIP\${VANTOLI_CLSID}"
    ; The 32-bit programs' view has a class entry of its own.
    SetRegView 32
    DeleteRegKey HKLM "Software\Classes\CLSID\${VANTOLI_CLSID}"
    DeleteRegKey HKLM "Software\Microsoft\CTF\TIP\${VANTOLI_CLSID}"
    SetRegView 64
!macroend
