; SPDX-License-Identifier: GPL-3.0-or-later
; Replacing and removing files that may be in use. The text service DLL is
; loaded by every program that has used the keyboard and the settings program
; may be running (it starts the downloaded installer): such a file cannot be
; overwritten or deleted, but it can be renamed. Each new file is first
; written under a temporary name, so a failed write changes nothing; then the
; old file is deleted, or, when it is in use, renamed aside to a name of its
; own in the installation folder ("vto" + a unique part + ".tmp") and only
; that name is removed at the next restart: a path that an installation
; writes is never scheduled, so a reinstall before the restart stays whole.

!include FileFunc.nsh
!include LogicLib.nsh

!define VANTOLI_ASIDE_PREFIX "vto"

Var _PlaceTarget
Var _PlaceAside

!macro _VantoliFiles PREFIX
; Deletes $_PlaceTarget, or renames it aside when it is in use; sets the
; error flag when it is still there.
Function ${PREFIX}RemoveOrPutAside
    ClearErrors
    ${IfNot} ${FileExists} "$_PlaceTarget"
        Return
    ${EndIf}
    Delete "$_PlaceTarget"
    ${IfNot} ${FileExists} "$_PlaceTarget"
        Return
    ${EndIf}
    Push $0
    Push $1
    System::Call 'kernel32::GetTempFileNameW(w "$INSTDIR", w "${VANTOLI_ASIDE_PREFIX}", i 0, w .r1) i .r0'
    StrCpy $_PlaceAside $1
    ${If} $0 == 0
        Pop $1
        Pop $0
        SetErrors
        Return
    ${EndIf}
    Pop $1
    Pop $0
    Delete "$_PlaceAside"
    ClearErrors
    Rename "$_PlaceTarget" "$_PlaceAside"
    ; Testing the error flag clears it: it is set again for the caller.
    ${If} ${Errors}
        SetErrors
        Return
    ${EndIf}
    Delete /REBOOTOK "$_PlaceAside"
    ClearErrors
FunctionEnd
!macroend
!insertmacro _VantoliFiles ""
!insertmacro _VantoliFiles "un."

; Moves "$_PlaceTarget.new" over $_PlaceTarget; sets the error flag on failure.
Function PlaceNewFile
    Call RemoveOrPutAside
    ${If} ${Errors}
        SetErrors
        Return
    ${EndIf}
    ClearErrors
    Rename "$_PlaceTarget.new" "$_PlaceTarget"
FunctionEnd

!macro VantoliPlace PATH
    StrCpy $_PlaceTarget "${PATH}"
    Call PlaceNewFile
!macroend

!macro VantoliRemoveFile PREFIX PATH
    StrCpy $_PlaceTarget "${PATH}"
    Call ${PREFIX}RemoveOrPutAside
!macroend

; Files put aside by an earlier install or uninstall that no program uses
; any more go now.
!macro VantoliRemoveAsideFiles
    Delete "$INSTDIR\${VANTOLI_ASIDE_PREFIX}*.tmp"
!macroend
