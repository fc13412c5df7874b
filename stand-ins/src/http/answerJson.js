// An express handler from an async piece of work: its result answered as JSON (204 when it gives nothing),
// its failure passed to the error handler.
export function answerJson(work) {
  return async (req, res, next) => {
    try {
      const result = await work(req);
      if (result === undefined) res.status(204).end();
      else res.json(result);
    } catch (error) {
      next(error);
    }
  };
}
