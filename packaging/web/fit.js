// Fits the whole table on a phone's or a tablet's screen. Their browsers lay the page out as wide as
// the viewport tag asks and zoom it out to the screen, and Qt draws at the zoomed density, so the
// table shrinks as one picture and is still drawn at the screen's own pixels. The width asked is
// the table's, or wider where the screen's shape is wider than the table's, so that its height fits
// too; it is asked again whenever the shape changes, as when the phone turns. Desktop browsers
// ignore the tag, and a player may still pinch to zoom in.
"use strict";

(function () {
  const table = { width: 957, height: 684 };
  const viewport = document.querySelector('meta[name="viewport"]');

  function fit() {
    // The visible area's shape, which the zoom does not change.
    const shape = window.innerWidth / window.innerHeight;
    const content = "width=" + Math.max(table.width, Math.ceil(table.height * shape));
    if (viewport.content !== content)
      viewport.content = content;
  }

  fit();
  window.addEventListener("resize", fit);
})();
