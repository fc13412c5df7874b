// Pieces of the tournaments the stage tests build through the engine.

// Points, then goal difference, so that every place is decided after one round.
export const POINTS_THEN_GOALS = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'goalsDiff', sort: true, visible: true },
  ],
  direction: 'rtl',
  hidePaused: false,
  hideRemoved: true,
};

// Players P1 … P<count>, named "Player N1" and on.
export const numberedPlayers = (count) =>
  Array.from({ length: count }, (_, index) => ({ _id: `P${index + 1}`, type: 'player', firstName: 'Player', lastName: `N${index + 1}` }));
