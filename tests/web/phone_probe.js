// In the page from its first script on: the long tasks, when the music
// arrived, the mission frames, where each mission started (its first frame
// after a screen's own picture, with the time that picture came and that of
// the last frame before it: the screens between two missions lie in
// between), and how long after a touch the canvas next changed.
(() => {
  const probe = window.htlProbe = {longTasks: [], frames: 0, starts: [], screenAt: 0, inMission: false,
                                   lastFrameAt: null, touchedAt: null, answers: [], musicAt: null};
  addEventListener('holdtheline-fetched', () => { probe.musicAt = performance.now(); });
  new PerformanceObserver(list => {
    for (const entry of list.getEntries()) probe.longTasks.push([entry.startTime, entry.duration]);
  }).observe({type: 'longtask', buffered: true});
  addEventListener('touchstart', () => { probe.touchedAt = performance.now(); }, true);
  function drawn(now) {
    if (probe.touchedAt === null) return;
    probe.answers.push(now - probe.touchedAt);
    probe.touchedAt = null;
  }
  // A screen's own picture is copied whole onto the canvas. A mission frame
  // is composed in memory and put on the canvas whole; before it was, it
  // copied the battlefield whole, then the status line's bar.
  function screenPictureBefore() {
    if (probe.wholeAt !== undefined && !probe.barSinceWhole) {
      probe.inMission = false;
      probe.screenAt = probe.wholeAt;
    }
  }
  function missionFrame(at) {
    probe.frames++;
    if (!probe.inMission) probe.starts.push({since: probe.screenAt, at: at, lastFrameBefore: probe.lastFrameAt});
    probe.inMission = true;
    probe.lastFrameAt = at;
  }
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function(source, ...rest) {
    if (this.canvas.id === 'screen') {
      const now = performance.now();
      const at = (width, height) => rest.length === 8 && rest[4] === 0 && rest[5] === 0
                                    && rest[6] === width && rest[7] === height;
      if (at(320, 240)) {
        screenPictureBefore();
        probe.wholeAt = now;
        probe.barSinceWhole = false;
      } else if (at(320, 20) && source.height === 20 && !probe.barSinceWhole) {
        probe.barSinceWhole = true;
        missionFrame(probe.wholeAt);
      }
      drawn(now);
    }
    return draw.call(this, source, ...rest);
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    if (this.canvas.id === 'screen') {
      const now = performance.now();
      screenPictureBefore();
      probe.wholeAt = undefined;
      missionFrame(now);
      drawn(now);
    }
    return put.apply(this, args);
  };
})()
