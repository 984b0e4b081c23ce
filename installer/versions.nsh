; SPDX-License-Identifier: GPL-3.0-or-later
; Which of two version texts ("1.0.2", "1.0.2-rc.1") is newer, for the
; downgrade question. The three numbers decide; with equal numbers a release
; is newer than its pre-releases. Two different pre-releases of the same
; numbers are not ordered here, so neither counts as a downgrade.

!include LogicLib.nsh
!include WordFunc.nsh

Var VersionA      ; input
Var VersionB      ; input
Var VersionOrder  ; output: 0 same, 1 A is newer, 2 B is newer, 3 not ordered
Var _VersionText
Var _VersionAt
Var _VersionChar
Var _VersionNumbers
Var _VersionPre

; Splits $_VersionText at its first "-" into $_VersionNumbers and $_VersionPre.
Function SplitVersion
    StrCpy $_VersionAt 0
    StrCpy $_VersionNumbers $_VersionText
    StrCpy $_VersionPre ""
    ${Do}
        StrCpy $_VersionChar $_VersionText 1 $_VersionAt
        ${If} $_VersionChar == ""
            ${Break}
        ${EndIf}
        ${If} $_VersionChar == "-"
            StrCpy $_VersionNumbers $_VersionText $_VersionAt
            IntOp $_VersionAt $_VersionAt + 1
            StrCpy $_VersionPre $_VersionText "" $_VersionAt
            ${Break}
        ${EndIf}
        IntOp $_VersionAt $_VersionAt + 1
    ${Loop}
FunctionEnd

Function CompareVersions
    Push $0
    Push $1
    Push $2
    Push $3
    StrCpy $_VersionText $VersionA
    Call SplitVersion
    StrCpy $0 $_VersionNumbers
    StrCpy $1 $_VersionPre
    StrCpy $_VersionText $VersionB
    Call SplitVersion
    StrCpy $2 $_VersionNumbers
    StrCpy $3 $_VersionPre
    ${VersionCompare} $0 $2 $VersionOrder
    ${If} $VersionOrder == 0
        ${If} $1 S== $3
            StrCpy $VersionOrder 0
        ${ElseIf} $1 == ""
            StrCpy $VersionOrder 1
        ${ElseIf} $3 == ""
            StrCpy $VersionOrder 2
        ${Else}
            StrCpy $VersionOrder 3
        ${EndIf}
    ${EndIf}
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
