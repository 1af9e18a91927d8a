#include "tests/support/test_server.h"

#include "persistence/wire/wire_codec.h"

TestServer::TestServer(DateTime startTime) : now(startTime) {
    Start();
    Sql().Run("UPDATE events SET active = 0");
}

TestServer::~TestServer() { TestProfile::UseServer(TestProfile::kClosedPort, TestProfile::kClosedPort); }

void TestServer::Start() {
    server.reset();
    server = std::make_unique<Server::GameServer>(
        Server::GameServer::Options{.dataFolder = folder.path(),
                                    .port = port,
                                    .now = [this] { return now; },
                                    .intercept = std::bind_front(&TestServer::Intercept, this)});
    port = server->Port();
    TestProfile::UseServer(port, TestProfile::kClosedPort);
}

void TestServer::Stop() { server.reset(); }

QString TestServer::AddUser(const QString& id) {
    Sql().Run("INSERT INTO users (generate_id) VALUES (?)", {id});
    return id;
}

void TestServer::Hang(const QString& action) {
    hanging = action;
    TestClock::holdsForPendingWork = false;
}

void TestServer::Release(int status) {
    hanging.reset();
    for (const auto& send : std::exchange(held, {})) send(status);
    TestClock::holdsForPendingWork = true;
}

void TestServer::AnswerWith(const QString& action, const QByteArray& body, int status) {
    scripted.insert(action, {status, body});
}

void TestServer::Refuse(const QString& action) {
    AnswerWith(action, Wire::Pack(WebReply{"refused by the test"}));
}

QString TestServer::LastField(const QString& action, const QString& field) const {
    const QList<Http::Form> posted = Forms(action);
    for (const auto& [name, value] : posted.value(posted.size() - 1)) {
        if (name == field) return value;
    }
    return {};
}

void TestServer::Intercept(Server::WebFront::Request request) {
    forms[request.action].append(request.form);
    if (hanging && (hanging->isEmpty() || *hanging == request.action)) {
        request.respond = [this, respond = request.respond](int, const QByteArray& body) {
            held.append([respond, body](int status) { respond(status, body); });
        };
    }
    if (const auto script = scripted.constFind(request.action); script != scripted.cend()) {
        return request.respond(script->first, script->second);
    }
    server->Serve(request);
}
