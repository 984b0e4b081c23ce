; SPDX-License-Identifier: GPL-3.0-or-later
; Replacing files that may be in use. The text service DLL is loaded by every
; program that has used the keyboard and the settings program may be running
; (it starts the downloaded installer): such a file cannot be overwritten, but
; it can be renamed. Each new file is first written under a temporary name, so
; a failed write changes nothing; then the old file is deleted, or, when it is
; in use, renamed aside and removed at the next restart.

!include FileFunc.nsh
!include LogicLib.nsh

Var _PlaceTarget
Var _PlaceAside

; Moves "$_PlaceTarget.new" over $_PlaceTarget; sets the error flag on failure.
Function PlaceNewFile
    ClearErrors
    ${If} ${FileExists} "$_PlaceTarget"
        Delete "$_PlaceTarget"
        ${If} ${FileExists} "$_PlaceTarget"
            ; In use: a name of its own in the same folder, gone at the next restart.
            ${GetParent} "$_PlaceTarget" $_PlaceAside
            GetTempFileName $_PlaceAside "$_PlaceAside"
            Delete "$_PlaceAside"
            ClearErrors
            Rename "$_PlaceTarget" "$_PlaceAside"
            ${If} ${Errors}
                Return
            ${EndIf}
            Delete /REBOOTOK "$_PlaceAside"
        ${EndIf}
    ${EndIf}
    ClearErrors
    Rename "$_PlaceTarget.new" "$_PlaceTarget"
FunctionEnd

!macro VantoliPlace PATH
    StrCpy $_PlaceTarget "${PATH}"
    Call PlaceNewFile
!macroend
