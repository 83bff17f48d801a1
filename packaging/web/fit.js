// Fits the whole table on the screen. A phone's or a tablet's browser lays the page out as wide as
// the viewport tag asks and zooms it out to the screen, and Qt draws at the zoomed density: the
// width asked is the table's, or wider where the screen's shape is wider than the table's, so that
// its height fits too, asked again whenever the shape changes, as when the phone turns. A desktop
// browser ignores the tag: where its window is smaller than the table, the table's place is made
// smaller, of the table's shape, and the program draws the table into it (window/fit_to_page).
// Either way the table shrinks as one picture, drawn at the screen's own pixels; a player may still
// pinch to zoom in.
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
    const scale = Math.min(1, window.innerWidth / table.width, window.innerHeight / table.height);
    const width = Math.floor(table.width * scale);
    const place = document.getElementById("table");
    if (place === null)
      return;
    place.style.width = width + "px";
    place.style.height = Math.round(width * table.height / table.width) + "px";
  }

  fit();
  window.addEventListener("resize", fit);
  document.addEventListener("DOMContentLoaded", fit);
})();
