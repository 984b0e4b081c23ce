; SPDX-License-Identifier: GPL-3.0-or-later
; The 32-bit text service, which 32-bit programs load: its DLL sits in each
; version's folder under x86\, and the 32-bit regsvr32 in SysWOW64 runs its own
; DllRegisterServer, which writes the class, the profile and the categories in
; the 32-bit registry view, where the 32-bit framework reads them. A Windows
; without its 32-bit side (no SysWOW64 regsvr32) runs no 32-bit program and
; gets the x64 service alone.
;
; Only the class is kept apart per view: the framework's profile and category
; entries (Software\Microsoft\CTF\TIP) are shared by both views, so the 32-bit
; service is registered first and set back first, and the x64 registration that
; follows leaves the profile naming the x64 DLL.

!include LogicLib.nsh

!define VANTOLI_X86_REGSVR32 "$WINDIR\SysWOW64\regsvr32.exe"

Var PreviousDllX86 ; the 32-bit DLL registered before this install, or ""

; Runs the 32-bit regsvr32 with the given switches on the DLL; leaves its exit
; code on the stack ("error" when it could not start, 0 without a 32-bit side).
!macro _VantoliRegsvr32X86 PREFIX
Function ${PREFIX}Regsvr32X86
    Exch $0 ; the DLL
    Exch
    Exch $1 ; the switches
    Push $2
    StrCpy $2 0
    ${If} ${FileExists} "${VANTOLI_X86_REGSVR32}"
        ClearErrors
        ExecWait '"${VANTOLI_X86_REGSVR32}" $1 "$0"' $2
        ${If} ${Errors}
            StrCpy $2 "error"
        ${EndIf}
    ${EndIf}
    StrCpy $0 $2
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
!macroend
!insertmacro _VantoliRegsvr32X86 ""
!insertmacro _VantoliRegsvr32X86 "un."

!macro VantoliRegisterX86 PREFIX DLL RESULT
    Push "/s"
    Push "${DLL}"
    Call ${PREFIX}Regsvr32X86
    Pop ${RESULT}
!macroend

!macro VantoliUnregisterX86 PREFIX DLL RESULT
    Push "/s /u"
    Push "${DLL}"
    Call ${PREFIX}Regsvr32X86
    Pop ${RESULT}
!macroend

; The 32-bit DLL registered now, read in the 32-bit view.
!macro VantoliReadPreviousX86
    SetRegView 32
    ReadRegStr $PreviousDllX86 HKLM "${VANTOLI_SERVER_KEY}" ""
    SetRegView 64
!macroend

; After a failed registration: the 32-bit service that was registered before,
; or none.
Function RestorePreviousRegistrationX86
    ${If} $PreviousDllX86 != ""
    ${AndIf} ${FileExists} "$PreviousDllX86"
        !insertmacro VantoliRegisterX86 "" "$PreviousDllX86" $0
    ${Else}
        !insertmacro VantoliUnregisterX86 "" "$INSTDIR\${VERSION}\x86\vanto_tsf.dll" $0
    ${EndIf}
FunctionEnd
