// Joining and leaving organisations: the caller's membership in the group of an organisation player database.
// No other group can be joined, so nobody makes themselves an administrator.
import express from 'express';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { setGroupMembership } from '../identity/groupMembership.js';

export function groupRouter({ users, verifier, organisationGroups }) {
  const router = express.Router();
  const allowed = new Set(organisationGroups);
  const change = (member) =>
    answerJson(async (req) => {
      if (!allowed.has(req.params.group)) throw new HttpError(403, 'Access denied: only organisation groups can be joined or left');
      const user = users.bySub(req.identity.userId);
      if (!user) throw new HttpError(404, 'No such user');
      return { groups: await setGroupMembership(users, user.username, req.params.group, member) };
    });
  router.put('/users/me/groups/:group', requireIdentity(verifier), change(true));
  router.delete('/users/me/groups/:group', requireIdentity(verifier), change(false));
  return router;
}
