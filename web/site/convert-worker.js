// SPDX-License-Identifier: GPL-3.0-or-later
// Converts documents away from the page, so that tens of megabytes never
// freeze it: the engine's document conversion a stretch at a time, with the
// converted bytes and the progress posted after each stretch, and at the end
// the number of lines. A newer job replaces the one in progress.
importScripts("vantoli.js");

const STRETCH = 1 << 20; // bytes read between two reports
const ready = createVantoli();
let current = 0;

ready.catch((error) => postMessage({ type: "failed", error: String(error) }));

// Lines as the conversion keeps them: each ends at an LF, and the text after
// the last LF is one more.
function countLines(bytes) {
  let lines = 0;
  for (let at = bytes.indexOf(10); at !== -1; at = bytes.indexOf(10, at + 1)) lines += 1;
  return lines + (bytes.length > 0 && bytes[bytes.length - 1] !== 10 ? 1 : 0);
}

const breath = () => new Promise((resolve) => setTimeout(resolve, 0));

async function convert({ id, kind, bytes }) {
  const engine = await ready;
  const path = `/document-${id}`;
  const data = new Uint8Array(bytes);
  const lines = countLines(data);
  engine.FS.writeFile(path, data);
  const conversion = new engine.Conversion(kind, path);
  const total = bytes.byteLength;
  try {
    for (;;) {
      const step = conversion.step(STRETCH);
      postMessage({ type: "progress", id, output: step.output, read: step.bytesRead, total }, [step.output.buffer]);
      if (step.status !== "going") {
        postMessage({ type: step.status, id, error: step.error, lines });
        return;
      }
      // Lets a newer job's message in between stretches.
      await breath();
      if (current !== id) return;
    }
  } finally {
    conversion.delete();
    engine.FS.unlink(path);
  }
}

onmessage = (event) => {
  current = event.data.id;
  convert(event.data).catch((error) =>
    postMessage({ type: "failed", id: event.data.id, error: String(error) }),
  );
};
