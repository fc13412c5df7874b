// The pool's JSON protocol: POST with the operation in X-Amz-Target, failures as 400 {__type, message}.
import express from 'express';
import { CognitoError } from './CognitoError.js';

const TARGET_PREFIX = 'AWSCognitoIdentityProviderService.';
const POOL_MEDIA_TYPES = ['application/x-amz-json-1.1', 'application/json'];

function sendError(res, status, name, message) {
  res.status(status).set('x-amzn-errortype', `${name}:`).type('application/x-amz-json-1.1').send(JSON.stringify({ __type: name, message }));
}

export function poolRouter(pool, log, maxBodyBytes) {
  const router = express.Router();
  const parse = express.json({ limit: maxBodyBytes, type: POOL_MEDIA_TYPES, strict: true });

  router.get(`/${pool.poolId}/.well-known/jwks.json`, (req, res) => res.json(pool.tokens.jwks()));

  router.post('/', (req, res, next) => {
    parse(req, res, (error) => {
      if (error?.type === 'entity.too.large') return sendError(res, 413, 'SerializationException', 'Request body is too large');
      if (error) return sendError(res, 400, 'SerializationException', 'Request body is not valid JSON');
      if (!req.is(POOL_MEDIA_TYPES)) return sendError(res, 400, 'SerializationException', 'Content-Type must be application/x-amz-json-1.1');
      next();
    });
  });

  router.post('/', async (req, res) => {
    const target = req.get('x-amz-target') ?? '';
    const name = target.startsWith(TARGET_PREFIX) ? target.slice(TARGET_PREFIX.length) : '';
    if (!Object.hasOwn(pool.operations, name)) return sendError(res, 400, 'UnknownOperationException', `Unknown operation ${target}`);
    const operation = pool.operations[name];
    if (req.body === null || typeof req.body !== 'object' || Array.isArray(req.body)) {
      return sendError(res, 400, 'SerializationException', 'Request body must be a JSON object');
    }
    try {
      const result = await operation(req.body);
      res.type('application/x-amz-json-1.1').send(JSON.stringify(result));
    } catch (error) {
      if (error instanceof CognitoError) return sendError(res, 400, error.name, error.message);
      log.error('user-pool', `${name} failed`, error);
      return sendError(res, 500, 'InternalErrorException', 'Internal error');
    }
  });
  return router;
}
