; SPDX-License-Identifier: GPL-3.0-or-later
; Which of two version texts ("1.0.2", "1.0.2-rc.1") is newer, for the
; downgrade question, in the order the settings program's update check uses:
; the three numbers decide; with equal numbers a release is newer than its
; pre-releases; two pre-releases compare identifier by identifier from the
; left (numbers as numbers, a number below a word, words byte by byte), and
; with all shared identifiers equal the one with more is newer.

!include LogicLib.nsh
!include WordFunc.nsh

Var VersionA      ; input
Var VersionB      ; input
Var VersionOrder  ; output: 0 same, 1 A is newer, 2 B is newer
Var _VersionText
Var _VersionAt
Var _VersionChar
Var _VersionHead  ; the first part of $_VersionText
Var _VersionRest  ; what follows it
Var _VersionPreA
Var _VersionPreB
Var _VersionIdA
Var _VersionIdB
Var _VersionKindA

!macro _VantoliSplitVersion PREFIX
; Splits $_VersionText at its first $_VersionChar into $_VersionHead and
; $_VersionRest (all of it and "" when there is none).
Function ${PREFIX}SplitVersionAt
    Push $0
    StrCpy $_VersionAt 0
    StrCpy $_VersionHead $_VersionText
    StrCpy $_VersionRest ""
    ${Do}
        StrCpy $0 $_VersionText 1 $_VersionAt
        ${If} $0 == ""
            ${Break}
        ${EndIf}
        ${If} $0 == $_VersionChar
            StrCpy $_VersionHead $_VersionText $_VersionAt
            IntOp $_VersionAt $_VersionAt + 1
            StrCpy $_VersionRest $_VersionText "" $_VersionAt
            ${Break}
        ${EndIf}
        IntOp $_VersionAt $_VersionAt + 1
    ${Loop}
    Pop $0
FunctionEnd
!macroend
!insertmacro _VantoliSplitVersion ""
!insertmacro _VantoliSplitVersion "un."

; $_VersionText as a number's digits without leading zeros (a "+" first is
; allowed), with $_VersionChar "number"; or unchanged with "word".
Function ReadIdentifier
    Push $0
    Push $1
    Push $2
    StrCpy $1 $_VersionText
    StrCpy $0 $1 1
    ${If} $0 == "+"
        StrCpy $1 $1 "" 1
    ${EndIf}
    StrCpy $_VersionChar "word"
    ${If} $1 != ""
        StrCpy $_VersionChar "number"
        StrCpy $_VersionAt 0
        ${Do}
            StrCpy $0 $1 1 $_VersionAt
            ${If} $0 == ""
                ${Break}
            ${EndIf}
            IntOp $2 $0 + 0 ; a digit reads as itself
            ${If} "$2" S!= "$0"
                StrCpy $_VersionChar "word"
                ${Break}
            ${EndIf}
            IntOp $_VersionAt $_VersionAt + 1
        ${Loop}
    ${EndIf}
    ${If} $_VersionChar == "number"
        ${Do}
            StrCpy $0 $1 1
            StrLen $_VersionAt $1
            ${If} $0 != "0"
            ${OrIf} $_VersionAt == 1
                ${Break}
            ${EndIf}
            StrCpy $1 $1 "" 1
        ${Loop}
        StrCpy $_VersionText $1
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Orders the identifiers $_VersionIdA and $_VersionIdB into $VersionOrder.
Function CompareIdentifiers
    Push $0
    Push $1
    StrCpy $_VersionText $_VersionIdA
    Call ReadIdentifier
    StrCpy $_VersionIdA $_VersionText
    StrCpy $_VersionKindA $_VersionChar
    StrCpy $_VersionText $_VersionIdB
    Call ReadIdentifier
    StrCpy $_VersionIdB $_VersionText
    StrCpy $VersionOrder 0
    ${If} $_VersionKindA != $_VersionChar
        ${If} $_VersionKindA == "number"
            StrCpy $VersionOrder 2
        ${Else}
            StrCpy $VersionOrder 1
        ${EndIf}
    ${Else}
        ${If} $_VersionKindA == "number"
            ; Numbers without leading zeros: the longer is the larger.
            StrLen $0 $_VersionIdA
            StrLen $1 $_VersionIdB
            ${If} $0 > $1
                StrCpy $VersionOrder 1
            ${ElseIf} $0 < $1
                StrCpy $VersionOrder 2
            ${EndIf}
        ${EndIf}
        ${If} $VersionOrder == 0
            System::Call 'msvcrt::wcscmp(w "$_VersionIdA", w "$_VersionIdB") i .r0'
            ${If} $0 > 0
                StrCpy $VersionOrder 1
            ${ElseIf} $0 < 0
                StrCpy $VersionOrder 2
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; Orders the pre-release parts $_VersionPreA and $_VersionPreB.
Function ComparePreReleases
    ${Do}
        StrCpy $VersionOrder 0
        ${If} $_VersionPreA == ""
        ${AndIf} $_VersionPreB == ""
            ${Break}
        ${ElseIf} $_VersionPreA == ""
            StrCpy $VersionOrder 2
            ${Break}
        ${ElseIf} $_VersionPreB == ""
            StrCpy $VersionOrder 1
            ${Break}
        ${EndIf}
        StrCpy $_VersionChar "."
        StrCpy $_VersionText $_VersionPreA
        Call SplitVersionAt
        StrCpy $_VersionIdA $_VersionHead
        StrCpy $_VersionPreA $_VersionRest
        StrCpy $_VersionText $_VersionPreB
        Call SplitVersionAt
        StrCpy $_VersionIdB $_VersionHead
        StrCpy $_VersionPreB $_VersionRest
        Call CompareIdentifiers
    ${LoopUntil} $VersionOrder != 0
FunctionEnd

Function CompareVersions
    Push $0
    StrCpy $_VersionChar "-"
    StrCpy $_VersionText $VersionA
    Call SplitVersionAt
    StrCpy $0 $_VersionHead
    StrCpy $_VersionPreA $_VersionRest
    StrCpy $_VersionText $VersionB
    Call SplitVersionAt
    StrCpy $_VersionPreB $_VersionRest
    ${VersionCompare} $0 $_VersionHead $VersionOrder
    ${If} $VersionOrder == 0
        ${If} $_VersionPreA == ""
        ${AndIf} $_VersionPreB != ""
            StrCpy $VersionOrder 1
        ${ElseIf} $_VersionPreA != ""
        ${AndIf} $_VersionPreB == ""
            StrCpy $VersionOrder 2
        ${Else}
            Call ComparePreReleases
        ${EndIf}
    ${EndIf}
    Pop $0
FunctionEnd
