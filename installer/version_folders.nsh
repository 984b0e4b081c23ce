; SPDX-License-Identifier: GPL-3.0-or-later
; The per-version folders below the installation folder, each holding one
; version's text service DLL: a folder is one of them when it holds
; vanto_tsf.dll.

!include LogicLib.nsh

Var VersionFolderKeep ; the folder name to leave alone, or ""
Var _FolderFind
Var _FolderName

; Calls the function whose address is on the stack with $_FolderName set, for
; each version folder except $VersionFolderKeep.
!macro _VantoliVersionFolders PREFIX
Function ${PREFIX}EachVersionFolder
    Exch $0
    FindFirst $_FolderFind $_FolderName "$INSTDIR\*"
    ${DoWhile} $_FolderName != ""
        ${If} $_FolderName != "."
        ${AndIf} $_FolderName != ".."
        ${AndIf} $_FolderName != $VersionFolderKeep
        ${AndIf} ${FileExists} "$INSTDIR\$_FolderName\vanto_tsf.dll"
            Call $0
        ${EndIf}
        FindNext $_FolderFind $_FolderName
    ${Loop}
    FindClose $_FolderFind
    Pop $0
FunctionEnd

Function ${PREFIX}RemoveVersionFolder
    RMDir /r /REBOOTOK "$INSTDIR\$_FolderName"
FunctionEnd

Function ${PREFIX}RemoveVersionFolders
    GetFunctionAddress $0 ${PREFIX}RemoveVersionFolder
    Push $0
    Call ${PREFIX}EachVersionFolder
FunctionEnd
!macroend
!insertmacro _VantoliVersionFolders ""
!insertmacro _VantoliVersionFolders "un."

Function un.UnregisterVersionFolder
    !insertmacro VantoliUnregister "un." "$INSTDIR\$_FolderName\vanto_tsf.dll" $1
    ${If} ${FileExists} "$INSTDIR\$_FolderName\x86\vanto_tsf.dll"
        !insertmacro VantoliUnregisterX86 "un." "$INSTDIR\$_FolderName\x86\vanto_tsf.dll" $1
    ${EndIf}
FunctionEnd

Function un.UnregisterVersionFolders
    GetFunctionAddress $0 un.UnregisterVersionFolder
    Push $0
    Call un.EachVersionFolder
FunctionEnd
