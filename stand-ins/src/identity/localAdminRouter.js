// Local-only administration for tests and local use: users with a temporary password, groups, pending codes.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { CognitoError } from './CognitoError.js';
import { checkEmail, checkUsername, newUser, userKey } from './Accounts.js';
import { checkPasswordPolicy } from './passwordPolicy.js';
import { setGroupMembership } from './groupMembership.js';

const GROUP_NAME = /^[\p{L}\p{M}\p{S}\p{N}\p{P}]{1,128}$/u;

function asHttpError(error) {
  return error instanceof CognitoError ? new HttpError(400, `${error.name}: ${error.message}`) : error;
}

function knownUser(pool, username) {
  const user = pool.users.byUsername(username);
  if (!user) throw new HttpError(404, `User ${username} does not exist`);
  return user;
}

function checkGroup(group) {
  if (!GROUP_NAME.test(group)) throw new HttpError(400, 'A group name is 1 to 128 letters, digits or punctuation');
}

export function localAdminRouter(pool, maxBodyBytes) {
  const router = express.Router();

  router.get('/codes', (req, res) => res.json(pool.codes.list()));

  router.post('/users', jsonBody(maxBodyBytes), async (req, res, next) => {
    try {
      const { username, email, temporaryPassword, groups = [] } = req.body ?? {};
      if (typeof username !== 'string' || typeof temporaryPassword !== 'string') {
        throw new HttpError(400, 'username, email and temporaryPassword are required texts');
      }
      checkUsername(username);
      checkEmail(email);
      checkPasswordPolicy(temporaryPassword);
      if (!Array.isArray(groups)) throw new HttpError(400, 'groups must be a list of group names');
      groups.forEach(checkGroup);
      const user = newUser(pool.poolName, { username, email, password: temporaryPassword, status: 'FORCE_CHANGE_PASSWORD', emailVerified: true });
      user.groups = [...new Set(groups)];
      await pool.users.mutate((state) => {
        if (state.users[userKey(username)]) throw new HttpError(409, `User ${username} already exists`);
        state.users[userKey(username)] = user;
      });
      res.status(201).json({ username: user.username, sub: user.sub, status: user.status, groups: user.groups });
    } catch (error) {
      next(asHttpError(error));
    }
  });

  router.put('/users/:username/groups/:group', async (req, res, next) => {
    try {
      const { username, group } = req.params;
      checkGroup(group);
      const user = knownUser(pool, username);
      res.json({ username: user.username, groups: await setGroupMembership(pool.users, user.username, group, true) });
    } catch (error) {
      next(asHttpError(error));
    }
  });

  router.delete('/users/:username/groups/:group', async (req, res, next) => {
    try {
      const user = knownUser(pool, req.params.username);
      res.json({ username: user.username, groups: await setGroupMembership(pool.users, user.username, req.params.group, false) });
    } catch (error) {
      next(asHttpError(error));
    }
  });
  return router;
}
