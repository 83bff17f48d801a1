// Starts the game in the page. Until the program runs, the notice covers the table: it shows how
// much of the program has arrived, or says in a sentence what this browser lacks. Clicks and keys
// meanwhile land on the notice, not in the game. Once it runs, a screen reader reads the table's
// controls and hears the game's news (#news), and the game's keys reach it wherever the page's
// focus is. Nothing is stored and nothing is fetched from anywhere but the folder this page came
// from.
"use strict";

(function () {
  const screen = document.getElementById("screen");
  const notice = document.getElementById("notice");
  const message = document.getElementById("message");
  const progress = document.getElementById("progress");
  const program = "vantor-solitaire";
  // The function that makes the program, which Qt names after it.
  const entry = "vantor_solitaire_entry";

  function say(sentence) {
    message.textContent = sentence;
    progress.hidden = true;
  }

  function hasWebGL() {
    try {
      return !!document.createElement("canvas").getContext("webgl");
    } catch (error) {
      return false;
    }
  }

  // What this browser, or the way the page was opened, lacks; null when the game can run.
  function lacking() {
    if (location.protocol === "file:")
      return "Vantor Solitaire II has to be opened from a web server, not as a file: serve this folder " +
        "(any web server will do, for instance python3 -m http.server) and open its address.";
    if (typeof WebAssembly !== "object")
      return "Vantor Solitaire II needs a browser that runs WebAssembly, which this one does not or has turned off.";
    if (!hasWebGL())
      return "Vantor Solitaire II needs WebGL, which this browser does not offer or has turned off.";
    return null;
  }

  // The program, compiled while it arrives, its bytes counted onto the progress bar. A browser that
  // cannot compile a stream compiles the whole once it is there.
  async function compile(file) {
    const response = await fetch(file);
    if (!response.ok)
      throw new Error(file + ": " + response.status + " " + response.statusText);
    let received = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, stream) {
        received += chunk.length;
        progress.value = received;
        stream.enqueue(chunk);
      },
    }));
    // The bytes are the program whatever type the server gave the file.
    const program = new Response(counted, { headers: { "Content-Type": "application/wasm" } });
    if (typeof WebAssembly.compileStreaming === "function")
      return WebAssembly.compileStreaming(program);
    return WebAssembly.compile(await program.arrayBuffer());
  }

  function runScript(file) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement("script");
      script.src = file;
      script.onload = resolve;
      script.onerror = function () { reject(new Error(file + " did not load")); };
      document.body.appendChild(script);
    });
  }

  // Qt's browser plugin shows the table to assistive technology only once its own hidden "Enable
  // Screen Reader" button is pressed; every player has it from the start.
  function readableByScreenReaders(table) {
    const button = table.querySelector("button.hidden-visually-read-by-screen-reader");
    if (button !== null)
      button.click();
  }

  // The game's keys reach it wherever the page's focus is: Qt hears them only on its window, which
  // a click on the page's margin takes the focus from.
  function keysReachTheGame(table) {
    for (const type of ["keydown", "keyup"]) {
      document.addEventListener(type, function (event) {
        if (screen.contains(event.target))
          return;
        const taken = !table.querySelector(".qt-window-content").dispatchEvent(new KeyboardEvent(type, event));
        if (taken)
          event.preventDefault();
      });
    }
  }

  // The game takes no text: Qt's hidden field for typing into a widget is nothing to read, and
  // the table's canvas, which Qt makes editable to hear the clipboard, takes keys only (a screen
  // reader would switch to typing on it).
  function nothingToType(table) {
    for (const field of document.querySelectorAll("body > input"))
      field.setAttribute("aria-hidden", "true");
    const canvas = table.querySelector(".qt-window-content");
    canvas.contentEditable = "false";
    canvas.tabIndex = -1;
  }

  // A long press on a touch screen does nothing, as a tap does not if the finger slides off what it
  // touched: Qt hears the long press let go far off the table, where the control pressed lets it go
  // without a click. Nor does it open the browser's menu.
  function longPressesDoNothing() {
    const long = 500; // ms, as phones tell a long press from a tap
    const pressed = new Map();
    window.addEventListener("pointerdown", function (event) {
      if (event.pointerType === "touch")
        pressed.set(event.pointerId, event.timeStamp);
    }, true);
    window.addEventListener("pointerup", function (event) {
      if (!event.isTrusted || event.pointerType !== "touch")
        return;
      const since = pressed.get(event.pointerId);
      pressed.delete(event.pointerId);
      if (since === undefined || event.timeStamp - since < long)
        return;
      event.stopImmediatePropagation();
      const far = -10000;
      event.composedPath()[0].dispatchEvent(new PointerEvent("pointerup", {
        bubbles: true, cancelable: true, composed: true, pointerId: event.pointerId,
        pointerType: "touch", isPrimary: event.isPrimary, button: event.button, buttons: 0,
        clientX: far, clientY: far, screenX: far, screenY: far,
      }));
    }, true);
    screen.addEventListener("contextmenu", function (event) { event.preventDefault(); });
  }

  // Qt's window is grey under its canvas, which shows as a hairline where a scaled table's edge
  // falls between two of the screen's pixels.
  function blackUnderTheTable(table) {
    table.querySelector(".qt-window").style.backgroundColor = "#000";
  }

  // Qt writes the names of the table's controls into the page as HTML; a name is only ever text.
  function namesAreText() {
    const innerHTML = Object.getOwnPropertyDescriptor(Element.prototype, "innerHTML");
    Object.defineProperty(Element.prototype, "innerHTML", {
      configurable: innerHTML.configurable,
      enumerable: innerHTML.enumerable,
      get: innerHTML.get,
      set: function (text) { this.textContent = text; },
    });
  }

  async function start() {
    const [compiled] = await Promise.all([compile(program + ".wasm"), runScript(program + ".js")]);
    message.textContent = "Vantor Solitaire II is starting.";
    namesAreText();
    // The settings Qt reads from the module: the element to lay the table in, as its one screen.
    await window[entry]({
      qtContainerElements: [screen],
      qtFontDpi: 96,
      instantiateWasm: function (imports, ready) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) { ready(instance, compiled); });
        return {};
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (reason) { stopped(reason); },
    });
    notice.hidden = true;
    // Qt's window lies in a shadow tree of its own inside the screen.
    const table = screen.querySelector("#qt-shadow-container").shadowRoot;
    readableByScreenReaders(table);
    keysReachTheGame(table);
    nothingToType(table);
    longPressesDoNothing();
    blackUnderTheTable(table);
  }

  function stopped(reason) {
    notice.hidden = false;
    say("Vantor Solitaire II stopped: " + reason + ". Reload the page to play again.");
  }

  const missing = lacking();
  if (missing !== null)
    say(missing);
  else
    start().catch(function (error) {
      console.error(error);
      stopped(error.message || String(error));
    });
})();
