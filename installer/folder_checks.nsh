; SPDX-License-Identifier: GPL-3.0-or-later
; The installation folder: a full path on a drive, in a folder of Vantoli's
; own. NSIS itself quietly drops a /D= it cannot use and installs into the
; default folder instead, so the switch is read from the command line here
; and refused when it is not a usable folder.

!include LogicLib.nsh

Var GivenFolder    ; the folder of /D=, or "" without one
Var RecordedFolder ; InstallLocation of the installed Vantoli, or ""
Var _CheckPath

; The text after the last " /D=" of the command line (NSIS's own rule: the
; switch comes last and takes the rest of the line), into $GivenFolder. NSIS
; cuts the switch off its own copy of the command line, so the process's is
; read.
Function ReadGivenFolder
    Push $0
    Push $1
    Push $2
    StrCpy $GivenFolder ""
    System::Call 'kernel32::GetCommandLineW() w .r0'
    StrLen $1 $0
    ${Do}
        IntOp $1 $1 - 1
        ${If} $1 < 0
            ${Break}
        ${EndIf}
        StrCpy $2 $0 4 $1
        ${If} $2 S== " /D="
            IntOp $1 $1 + 4
            StrCpy $GivenFolder $0 "" $1
            ${If} $GivenFolder == ""
                StrCpy $GivenFolder "(empty)"
            ${EndIf}
            ${Break}
        ${EndIf}
    ${Loop}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

!macro _VantoliFolderChecks PREFIX
; $_CheckPath without trailing backslashes and, for a folder that exists, in
; its long form, so that two spellings of one folder compare equal.
Function ${PREFIX}NormalizeFolder
    Push $0
    Push $1
    ${Do}
        StrCpy $0 $_CheckPath 1 -1
        StrLen $1 $_CheckPath
        ${If} $0 != "\"
        ${OrIf} $1 <= 3
            ${Break}
        ${EndIf}
        StrCpy $_CheckPath $_CheckPath -1
    ${Loop}
    System::Call 'kernel32::GetLongPathNameW(w "$_CheckPath", w .r0, i ${NSIS_MAX_STRLEN}) i .r1'
    ${If} $1 > 0
    ${AndIf} $1 < ${NSIS_MAX_STRLEN}
        StrCpy $_CheckPath $0
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; $RecordedFolder: where the installed Vantoli is, normalized, or "".
Function ${PREFIX}ReadRecordedFolder
    ReadRegStr $_CheckPath HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $_CheckPath != ""
        Call ${PREFIX}NormalizeFolder
    ${EndIf}
    StrCpy $RecordedFolder $_CheckPath
FunctionEnd
!macroend
!insertmacro _VantoliFolderChecks ""
!insertmacro _VantoliFolderChecks "un."

; Sets the error flag unless $_CheckPath is a full path below a drive's top
; folder ("C:\Something"): not a drive alone, not relative, not a network
; path, without "." or ".." steps or characters Windows refuses in names, and
; not an existing file.
Function CheckFolderText
    Push $0
    Push $1
    Push $2
    ClearErrors
    ; A drive letter, ":" and "\".
    StrCpy $0 $_CheckPath 2 1
    ${If} $0 != ":\"
        SetErrors
    ${EndIf}
    StrCpy $0 $_CheckPath 1
    StrCpy $1 "abcdefghijklmnopqrstuvwxyz"
    ${Do}
        StrCpy $2 $1 1
        StrCpy $1 $1 "" 1
        ${If} $2 == $0 ; case-insensitive: A to Z too
        ${OrIf} $2 == ""
            ${Break}
        ${EndIf}
    ${Loop}
    ${If} $2 == ""
        SetErrors
    ${EndIf}
    ; What is left after "X:\" must name a folder.
    StrCpy $0 $_CheckPath "" 3
    ${If} $0 == ""
    ${OrIf} $0 == "\"
        SetErrors
    ${EndIf}
    StrCpy $1 0
    ${Do}
        StrCpy $0 $_CheckPath 1 $1
        ${If} $0 == ""
            ${Break}
        ${EndIf}
        ${If} $0 == "/"
        ${OrIf} $0 == "*"
        ${OrIf} $0 == "?"
        ${OrIf} $0 == '"'
        ${OrIf} $0 == "<"
        ${OrIf} $0 == ">"
        ${OrIf} $0 == "|"
            SetErrors
        ${EndIf}
        ${If} $1 > 1
        ${AndIf} $0 == ":"
            SetErrors
        ${EndIf}
        StrCpy $0 $_CheckPath 4 $1
        ${If} $0 == "\..\"
            SetErrors
        ${EndIf}
        StrCpy $0 $_CheckPath 3 $1
        ${If} $0 == "\.\"
            SetErrors
        ${EndIf}
        IntOp $1 $1 + 1
    ${Loop}
    StrCpy $0 $_CheckPath 3 -3
    ${If} $0 == "\.."
        SetErrors
    ${EndIf}
    StrCpy $0 $_CheckPath 2 -2
    ${If} $0 == "\."
        SetErrors
    ${EndIf}
    ${If} ${FileExists} "$_CheckPath"
    ${AndIfNot} ${FileExists} "$_CheckPath\*.*"
        SetErrors
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Clears the error flag when $_CheckPath does not exist, or holds nothing but
; files that an earlier uninstall put aside; sets it otherwise.
Function FolderIsFree
    Push $0
    Push $1
    Push $2
    StrCpy $2 "free"
    ${If} ${FileExists} "$_CheckPath\*.*"
        FindFirst $0 $1 "$_CheckPath\*"
        ${DoWhile} $1 != ""
            StrCpy $2 $1 3
            ${If} $1 != "."
            ${AndIf} $1 != ".."
            ${AndIf} $2 != "${VANTOLI_ASIDE_PREFIX}"
                StrCpy $2 "taken"
                ${Break}
            ${EndIf}
            StrCpy $2 "free"
            FindNext $0 $1
        ${Loop}
        FindClose $0
    ${ElseIf} ${FileExists} "$_CheckPath"
        StrCpy $2 "taken"
    ${EndIf}
    ; FindNext sets the error flag at the end of the folder.
    ClearErrors
    ${If} $2 == "taken"
        SetErrors
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; $INSTDIR becomes a folder of Vantoli's own: the recorded one, the chosen
; one when it is free, else "Vantoli" inside it. Sets the error flag when
; that is not free either.
Function ChooseOwnFolder
    StrCpy $_CheckPath $INSTDIR
    Call NormalizeFolder
    StrCpy $INSTDIR $_CheckPath
    ClearErrors
    ${If} $INSTDIR == $RecordedFolder
        Return
    ${EndIf}
    Call FolderIsFree
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    StrCpy $INSTDIR "$INSTDIR\Vantoli"
    StrCpy $_CheckPath $INSTDIR
    Call FolderIsFree
FunctionEnd

; The directory page's Next button: only for a usable folder.
Function .onVerifyInstDir
    StrCpy $_CheckPath $INSTDIR
    Call CheckFolderText
    ${If} ${Errors}
        Abort
    ${EndIf}
FunctionEnd
