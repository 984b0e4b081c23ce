# SPDX-License-Identifier: GPL-3.0-or-later
"""An accessibility audit of the page from the browser's own accessibility
tree (what screen readers are given) and its computed styles: every control
has a name and the right role, images have alternatives, and the main texts
have enough contrast."""
import unittest

from browser import PageTest

CONTROLS = {"button", "checkbox", "radio", "textbox", "searchbox", "combobox", "listbox", "option",
            "slider", "spinbutton", "switch", "link", "menuitem", "tab", "progressbar"}
IMAGES = {"image", "img", "figure", "graphics-document"}

# The contrast of each visible element that holds text of its own, against
# the first opaque background behind it (WCAG's formula); worst first.
CONTRAST = """
const channel = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
const parse = (s) => s.match(/[\\d.]+/g).map(Number);
const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
const background = (e) => {
  for (; e; e = e.parentElement) {
    const c = parse(getComputedStyle(e).backgroundColor);
    if (c.length < 4 || c[3] === 1) return c;
  }
  return [255, 255, 255];
};
const found = [];
for (const e of document.querySelectorAll('body *')) {
  const own = [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim() !== '');
  const style = getComputedStyle(e);
  if (!own || !e.getClientRects().length || style.visibility === 'hidden' || parseFloat(style.opacity) < 1) continue;
  if (style.color.startsWith('rgba') && parse(style.color)[3] === 0) continue;  // drawn by another layer
  const [a, b] = [luminance(parse(style.color)), luminance(background(e))];
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  const large = parseFloat(style.fontSize) >= 24 || (parseFloat(style.fontSize) >= 18.66 && Number(style.fontWeight) >= 700);
  found.push({ text: e.textContent.trim().slice(0, 40), ratio, needed: large ? 3 : 4.5 });
}
return found.filter(f => f.ratio < f.needed);
"""


class AuditTest(PageTest):
    def tree(self):
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return {n["nodeId"]: n for n in nodes if not n.get("ignored")}

    def describe(self, node):
        backend = node.get("backendDOMNodeId")
        if backend is None:
            return node["role"]["value"]
        dom = self.driver.execute_cdp_cmd("DOM.describeNode", {"backendNodeId": backend})["node"]
        attributes = dict(zip(dom.get("attributes", [])[::2], dom.get("attributes", [])[1::2]))
        return f'{node["role"]["value"]} <{dom["localName"]} id={attributes.get("id")!r}>'

    def audit(self):
        nodes = self.tree()
        problems = []
        for node in nodes.values():
            role = node.get("role", {}).get("value", "")
            name = node.get("name", {}).get("value", "").strip()
            if (role in CONTROLS or role in IMAGES) and not name and role != "option":
                problems.append(f"{self.describe(node)} has no accessible name")
            # A placeholder is gone once something is typed: it names nothing.
            named_by = [s for s in node.get("name", {}).get("sources", []) if "value" in s and not s.get("superseded")]
            if role in CONTROLS and named_by and named_by[0]["type"] == "placeholder":
                problems.append(f"{self.describe(node)} is named only by its placeholder")
            if role == "option":
                parent = nodes.get(node.get("parentId"), {})
                if parent.get("role", {}).get("value") not in ("listbox", "MenuListPopup") or not name:
                    problems.append(f"{self.describe(node)} is not a named option of a list")
        problems += [f"contrast {c['ratio']:.2f} < {c['needed']} for {c['text']!r}"
                     for c in self.driver.execute_script(CONTRAST)]
        return nodes, problems

    def test_the_page_passes_the_audit_with_the_list_open(self):
        self.open_page()
        self.type_keys("namaste")
        nodes, problems = self.audit()
        self.assertEqual(problems, [])
        roles = {(n["role"]["value"], n.get("name", {}).get("value")) for n in nodes.values()}
        self.assertIn(("textbox", "Type Nepali here"), roles)
        self.assertIn(("listbox", "Suggestions"), roles)
        self.type_keys(" ")

    def test_the_audit_finds_what_it_looks_for(self):
        # A control without a name, an image without an alternative and pale
        # text, added to the page, are each found.
        self.open_page()
        self.driver.execute_script("""
            const p = document.createElement('p');
            p.innerHTML = '<button id="bad-button"></button><img id="bad-image" src="data:,x">' +
                          '<span id="pale">pale words</span>';
            document.querySelector('main').append(p);
            document.getElementById('pale').style.color = 'rgb(200 200 200)';""")
        _, problems = self.audit()
        self.assertEqual(len(problems), 3, problems)
        self.assertTrue(any("bad-button" in p for p in problems), problems)
        self.assertTrue(any("bad-image" in p for p in problems), problems)
        self.assertTrue(any("pale words" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
