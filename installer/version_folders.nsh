; SPDX-License-Identifier: GPL-3.0-or-later
; The per-version folders below the installation folder, each holding one
; version's text service DLL. Only folders that an installer recorded (the
; value VersionFolders of the Apps & Features entry, names joined by "|")
; and whose names have the version pattern count as version folders: any
; other folder there is not ours, whatever it holds. An installation made
; before the record existed has one version folder, its DisplayVersion.

!include LogicLib.nsh

!define VANTOLI_FOLDERS_VALUE "VersionFolders"

Var VersionFolderKeep  ; the folder name to leave alone, or ""
Var RecordedFolders    ; the recorded names, "|"-joined
Var KeptFolders        ; the names still there after RemoveVersionFolders
Var _FolderName
Var _FolderList
Var _FolderCall

!macro _VantoliVersionFolders PREFIX
; Clears the error flag when $_FolderName is digits.digits.digits, with an
; optional "-" and ASCII letters, digits, "." and "-" after it; sets it
; otherwise.
Function ${PREFIX}CheckVersionPattern
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $R9
    StrCpy $1 0         ; the character's index
    StrCpy $2 0         ; dots among the numbers
    StrCpy $3 0         ; characters since the last dot or "-"
    StrCpy $4 "numbers" ; which part
    ClearErrors
    ${Do}
        StrCpy $0 $_FolderName 1 $1
        IntOp $1 $1 + 1
        ${If} $0 == ""
            ${Break}
        ${ElseIf} $4 == "pre"
            StrCpy $5 "0123456789abcdefghijklmnopqrstuvwxyz.-"
            ${Do}
                StrCpy $R9 $5 1
                StrCpy $5 $5 "" 1
                ${If} $R9 == $0 ; case-insensitive: A to Z too
                ${OrIf} $R9 == ""
                    ${Break}
                ${EndIf}
            ${Loop}
            ${If} $R9 == ""
                SetErrors
                ${Break}
            ${EndIf}
        ${ElseIf} $0 == "."
            ${If} $3 == 0
            ${OrIf} $2 == 2
                SetErrors
                ${Break}
            ${EndIf}
            IntOp $2 $2 + 1
            StrCpy $3 -1
        ${ElseIf} $0 == "-"
            ${If} $3 == 0
            ${OrIf} $2 != 2
                SetErrors
                ${Break}
            ${EndIf}
            StrCpy $4 "pre"
            StrCpy $3 -1
        ${Else}
            IntOp $5 $0 + 0 ; a digit reads as itself
            ${If} "$5" S!= "$0"
                SetErrors
                ${Break}
            ${EndIf}
        ${EndIf}
        IntOp $3 $3 + 1
    ${Loop}
    ${IfNot} ${Errors}
    ${AndIf} $3 == 0
        SetErrors
    ${EndIf}
    ${If} $4 == "numbers"
    ${AndIf} $2 != 2
        SetErrors
    ${EndIf}
    Pop $R9
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Reads $RecordedFolders from the Apps & Features entry.
Function ${PREFIX}ReadRecordedFolders
    ReadRegStr $RecordedFolders HKLM "${UNINSTALL_KEY}" "${VANTOLI_FOLDERS_VALUE}"
    ${If} $RecordedFolders == ""
        ReadRegStr $RecordedFolders HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${EndIf}
FunctionEnd

; Calls the function whose address is in $_FolderCall with $_FolderName set,
; for each recorded version folder of the version pattern except
; $VersionFolderKeep.
Function ${PREFIX}EachVersionFolder
    StrCpy $_FolderList $RecordedFolders
    ${DoWhile} $_FolderList != ""
        StrCpy $_VersionText $_FolderList
        StrCpy $_VersionChar "|"
        Call ${PREFIX}SplitVersionAt
        StrCpy $_FolderName $_VersionHead
        StrCpy $_FolderList $_VersionRest
        Call ${PREFIX}CheckVersionPattern
        ${IfNot} ${Errors}
        ${AndIf} $_FolderName != $VersionFolderKeep
            Call $_FolderCall
        ${EndIf}
    ${Loop}
FunctionEnd

; Removes one version folder: its DLL (put aside when a program has it
; loaded), a DLL a broken install left under its temporary name, the folder.
; A folder that could not go is added to $KeptFolders.
Function ${PREFIX}RemoveVersionFolder
    !insertmacro VantoliRemoveFile "${PREFIX}" "$INSTDIR\$_FolderName\vanto_tsf.dll"
    Delete "$INSTDIR\$_FolderName\vanto_tsf.dll.new"
    !insertmacro VantoliRemoveFile "${PREFIX}" "$INSTDIR\$_FolderName\x86\vanto_tsf.dll"
    Delete "$INSTDIR\$_FolderName\x86\vanto_tsf.dll.new"
    RMDir "$INSTDIR\$_FolderName\x86"
    RMDir "$INSTDIR\$_FolderName"
    ${If} ${FileExists} "$INSTDIR\$_FolderName\*.*"
        StrCpy $KeptFolders "$KeptFolders|$_FolderName"
    ${EndIf}
FunctionEnd

Function ${PREFIX}RemoveVersionFolders
    StrCpy $KeptFolders ""
    GetFunctionAddress $_FolderCall ${PREFIX}RemoveVersionFolder
    Call ${PREFIX}EachVersionFolder
FunctionEnd
!macroend
!insertmacro _VantoliVersionFolders ""
!insertmacro _VantoliVersionFolders "un."

Function un.UnregisterVersionFolder
    ${If} ${FileExists} "$INSTDIR\$_FolderName\vanto_tsf.dll"
        !insertmacro VantoliUnregister "un." "$INSTDIR\$_FolderName\vanto_tsf.dll" $1
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\$_FolderName\x86\vanto_tsf.dll"
        !insertmacro VantoliUnregisterX86 "un." "$INSTDIR\$_FolderName\x86\vanto_tsf.dll" $1
    ${EndIf}
FunctionEnd

Function un.UnregisterVersionFolders
    GetFunctionAddress $_FolderCall un.UnregisterVersionFolder
    Call un.EachVersionFolder
FunctionEnd
